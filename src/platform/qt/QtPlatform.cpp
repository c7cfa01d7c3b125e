#include "platform/qt/QtPlatform.h"

#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/QtImageDecoder.h"
#include "platform/qt/QtTextEngine.h"

#include <QCoreApplication>

namespace qv {
namespace {

/// The services, each installed for as long as it lives.
struct QtServices {
    QtTextEngine textEngine;
    QtImageDecoder imageDecoder;
    QtDesktop desktop;
    QtClipboard clipboard;
};

std::unique_ptr<QtServices> pServices;

} // namespace

QtDesktop& installQtPlatform() {
    if (!pServices) {
        pServices = std::make_unique<QtServices>();
        qAddPostRoutine([] { pServices.reset(); });
    }
    return pServices->desktop;
}

} // namespace qv
