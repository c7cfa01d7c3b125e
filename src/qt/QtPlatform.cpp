#include "qt/QtPlatform.h"

#include "qt/QtClipboard.h"
#include "qt/QtDesktop.h"
#include "qt/QtImageDecoder.h"
#include "qt/QtTextEngine.h"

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
