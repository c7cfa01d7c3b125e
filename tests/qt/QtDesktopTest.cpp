/*
 * Checks which URLs the desktop passes on to QDesktopServices. UrlHandlers registers itself for a
 * set of schemes and records what reaches it, so no browser or mail program starts for them, and
 * the record is compared with the accepted URLs at the end.
 */
#include "platform/Desktop.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qv {
namespace {

/// Takes the place of the browser and the mail program for every scheme that it is given, and writes down what
/// they were asked to open.
class UrlHandlers : public QObject {
    Q_OBJECT

public:
    explicit UrlHandlers(std::initializer_list<const char*> schemes) {
        for (const char* scheme : schemes) {
            m_schemes.push_back(QString::fromLatin1(scheme));
            // Qt calls the slot by its name, which needs Q_OBJECT and the generated moc code.
            QDesktopServices::setUrlHandler(m_schemes.back(), this, "open");
        }
    }
    // Qt keeps the pointer to this object until the destructor unregisters it; a copy would not be
    // registered, yet would unregister the schemes.
    UrlHandlers(const UrlHandlers&) = delete;
    UrlHandlers& operator=(const UrlHandlers&) = delete;
    ~UrlHandlers() override {
        for (const QString& scheme : m_schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    std::vector<std::string> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }

private:
    std::vector<QString> m_schemes;
};

TEST(QtDesktop, OpensWebAndMailURLsThroughTheDesktopServicesAndRefusesTheRest) {
    // The refused schemes have handlers too, so one that slipped through would show up in the
    // record.
    const UrlHandlers handlers{"http", "https", "ftp", "mailto", "file", "javascript", "data", "vbscript", "smb"};
    Desktop& desktop = Desktop::current();
    EXPECT_TRUE(desktop.openURL(u"https://example.com/a?b=1"));
    // Blanks around the URL are dropped, and the scheme is recorded in lower case.
    EXPECT_TRUE(desktop.openURL(u" HTTP://example.com/\t"));
    EXPECT_TRUE(desktop.openURL(u"ftp://files.example.com/a"));
    EXPECT_TRUE(desktop.openURL(u"mailto:someone@example.com"));
    for (const StringView refused :
         {u"javascript:alert(1)", u"JaVaScRiPt:alert(1)", u"java\tscript:alert(1)", u"vbscript:msgbox(1)",
          u"data:text/html,<script>alert(1)</script>", u"file:///etc/passwd", u"smb://server/share", u"/usr/bin/xterm",
          u"xterm", u"../notes.txt", u""}) {
        EXPECT_FALSE(desktop.openURL(refused)) << toUtf8(refused);
    }
    EXPECT_THAT(handlers.opened, testing::ElementsAre("https://example.com/a?b=1", "http://example.com/",
                                                      "ftp://files.example.com/a", "mailto:someone@example.com"));
}

} // namespace
} // namespace qv

#include "QtDesktopTest.moc"
