/*
 * Wraps a QTextEdit as an edit control whose client decides what happens to typed characters. A
 * key press is turned into a character and offered to the client; the character enters the text
 * when the client answers with insertCharacter(), which replays the pending key event in the
 * widget. Keys without such a character go straight to Qt. The control's methods do nothing, or
 * answer with an empty value, once the widget is gone.
 */
#include "qt/QtEditControl.h"

#include "platform/Input.h"
#include "qt/QtConversions.h"
#include "qt/QtInput.h"

#include <QKeyEvent>
#include <QTextBlock>
#include <QTextEdit>

namespace qv {
namespace {

/// The character that a key types, as the client is to hear it; nothing for a key that only moves or edits.
std::optional<char16_t> characterOf(const QKeyEvent& event) {
    const int key = event.key();
    // These keys come before the general test, since the text they carry is a control character,
    // which isPrint() refuses.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return event.modifiers() & Qt::ControlModifier ? EditCharacter::LineFeed : EditCharacter::Enter;
    if (key == Qt::Key_Escape)
        return EditCharacter::Escape;
    if (key == Qt::Key_Backspace)
        return EditCharacter::Backspace;
    const QString text = event.text();
    // Shortcuts are no characters. Text of two units, such as an emoji's surrogate pair, is left
    // to Qt as well.
    if (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier) || text.size() != 1 || !text[0].isPrint())
        return std::nullopt;
    return text[0].unicode();
}

} // namespace

/// Hands what the user types to the client, which may destroy the control meanwhile; the widget lives on until its
/// event is done.
class QtEditWidget final : public QTextEdit {
public:
    QtEditWidget(QWidget& parent, EditControlClient& client) : QTextEdit(&parent), m_pClient(&client) {}

    // From here on the widget handles its events as a plain QTextEdit, and the client may be gone.
    void detach() { m_pClient = nullptr; }
    /// What the widget does with a typed character by itself.
    void insert(char16_t character) {
        // Both breaks insert the same newline, whatever modifiers came with the key. For other
        // characters a pending key event is replayed in place of the argument; the argument counts
        // when the client inserts outside of onChar().
        if (character == EditCharacter::Enter || character == EditCharacter::LineFeed)
            insertPlainText(QStringLiteral("\n"));
        else if (m_pPendingKey)
            QTextEdit::keyPressEvent(m_pPendingKey);
        else if (character == EditCharacter::Backspace)
            textCursor().deletePreviousChar();
        else
            insertPlainText(QString(QChar(character)));
    }

protected:
    /// The host's shortcuts see only the keys that the client leaves them; those still reach the widget when no
    /// shortcut takes them.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride || !m_pClient)
            return QTextEdit::event(event);
        // An accepted override comes back as a key press, an ignored one goes to the shortcuts
        // first. That holds even for keys that QTextEdit would claim by itself, such as Ctrl+C.
        event->setAccepted(m_pClient->takesKeyFirst(virtualKeyOf(*static_cast<QKeyEvent*>(event))));
        return true;
    }

    void keyPressEvent(QKeyEvent* event) override {
        const std::optional<char16_t> character = characterOf(*event);
        if (!character || !m_pClient)
            return QTextEdit::keyPressEvent(event);
        // Borrowed for the length of the call, so that insert() can reach the event. Unless the
        // client calls insertCharacter(), the key leaves the text unchanged.
        m_pPendingKey = event;
        m_pClient->onChar(*character);
        // Still valid if the client has destroyed the control in onChar(), because the widget's
        // deletion is deferred. A pointer left here would outlive its event.
        m_pPendingKey = nullptr;
    }

    void focusOutEvent(QFocusEvent* event) override {
        QTextEdit::focusOutEvent(event);
        // A menu only borrows the keys.
        if (m_pClient && event->reason() != Qt::PopupFocusReason && event->reason() != Qt::MenuBarFocusReason)
            m_pClient->onKillFocus();
    }

private:
    // Null once the control has detached.
    EditControlClient* m_pClient;
    QKeyEvent* m_pPendingKey = nullptr;
};

QtEditControl::QtEditControl(QWidget& parent, const RECT& rect, const EditControlStyle& style,
                             EditControlClient& client)
    : m_parent(parent), m_pWidget(new QtEditWidget(parent, client)) {
    QtEditWidget& widget = *m_pWidget;
    widget.setAcceptRichText(false);
    widget.setFrameStyle(QFrame::Box | QFrame::Plain);
    widget.setLineWidth(1);
    widget.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    widget.setLineWrapMode(QTextEdit::WidgetWidth);
    // Text then starts right at the frame, which is why margins() can answer with the frame's
    // width alone.
    widget.document()->setDocumentMargin(0);
    if (style.centered) {
        // Set as the document's default, so it also holds for text that is set later.
        QTextOption option = widget.document()->defaultTextOption();
        option.setAlignment(Qt::AlignHCenter);
        widget.document()->setDefaultTextOption(option);
    }
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Base, toQColor(style.backgroundColor));
    palette.setColor(QPalette::Text, toQColor(style.textColor));
    widget.setPalette(palette);
    move(rect);
    widget.show();
}

// If the widget has already been deleted, nothing is left to do. Detaching comes first so that the
// loss of focus caused by hiding is not reported to the client, and the focus is read before
// hiding takes it away.
QtEditControl::~QtEditControl() {
    if (!m_pWidget)
        return;
    m_pWidget->detach();
    const bool hadFocus = m_pWidget->hasFocus();
    m_pWidget->hide();
    // As a closing child window does, it leaves the focus to its parent's window.
    if (hadFocus)
        m_parent.parentWidget() ? m_parent.parentWidget()->setFocus() : m_parent.setFocus();
    m_pWidget->deleteLater();
}

RECT QtEditControl::rect() const {
    return m_pWidget ? fromQt(m_pWidget->geometry()) : RECT{};
}

void QtEditControl::move(const RECT& rect) {
    if (m_pWidget)
        m_pWidget->setGeometry(toQt(rect));
}

void QtEditControl::setRedraw(bool on) {
    if (m_pWidget)
        m_pWidget->setUpdatesEnabled(on);
}

void QtEditControl::font(const LOGFONTW& description) {
    if (m_pWidget)
        m_pWidget->setFont(toQt(description));
}

// Puts a CR before each line feed: "a\nb" is handed out as the four characters a, CR, LF, b.
String QtEditControl::text() const {
    if (!m_pWidget)
        return {};
    String lines = fromQt(m_pWidget->toPlainText());
    String text;
    text.reserve(lines.size());
    for (const char16_t character : lines) {
        if (character == u'\n')
            text += u'\r';
        text += character;
    }
    return text;
}

void QtEditControl::text(StringView text) {
    if (!m_pWidget)
        return;
    String lines;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Drops the CR of a pair, and the next line turns a lone CR into a line feed: a, CR, LF,
        // b, CR, c becomes "a\nb\nc".
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            continue;
        lines += text[i] == u'\r' ? u'\n' : text[i];
    }
    m_pWidget->setPlainText(toQt(lines));
}

/// The positions count CR LF as two characters, Qt as one.
void QtEditControl::select(int start, int end) {
    if (!m_pWidget)
        return;
    const String shown = text();
    // Limits the position to the text and takes off the CRs before it. In "ab", CR, LF, "cd",
    // position 4 stands before c; one CR precedes it, so Qt's position is 3. Position 3, between
    // CR and LF, becomes 2, the end of the first line.
    const auto toQtPosition = [&](int position) {
        const auto stop = std::min<std::size_t>(static_cast<std::size_t>(std::max(position, 0)), shown.size());
        return static_cast<int>(stop -
                                std::count(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(stop), u'\r'));
    };
    QTextCursor cursor = m_pWidget->textCursor();
    cursor.setPosition(toQtPosition(start));
    // The start is the anchor and the end holds the caret, so an end before the start selects
    // backwards.
    cursor.setPosition(toQtPosition(end), QTextCursor::KeepAnchor);
    m_pWidget->setTextCursor(cursor);
}

void QtEditControl::scrollCaret() {
    if (m_pWidget)
        m_pWidget->ensureCursorVisible();
}

std::optional<EditControl::Margins> QtEditControl::margins() const {
    if (!m_pWidget)
        return std::nullopt;
    const int frame = m_pWidget->frameWidth();
    return Margins{frame, frame};
}

void QtEditControl::setFocus() {
    if (m_pWidget)
        m_pWidget->setFocus(Qt::OtherFocusReason);
}

bool QtEditControl::hasFocus() const {
    return m_pWidget && m_pWidget->hasFocus();
}

void QtEditControl::insertCharacter(char16_t character) {
    if (m_pWidget)
        m_pWidget->insert(character);
}

} // namespace qv
