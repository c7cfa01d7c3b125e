#pragma once

#include "platform/EditControl.h"

#include <QPointer>

class QWidget;

namespace qv {

class QtEditWidget;

/// An edit control on a Qt widget. Qt keeps line feeds alone; the control hands out CR LF.
class QtEditControl final : public EditControl {
public:
    /// The parent must outlive the control.
    QtEditControl(QWidget& parent, const RECT& rect, const EditControlStyle& style, EditControlClient& client);
    /// The widget goes once the event that is being handled is done, since the control may die inside its handler.
    ~QtEditControl() override;

    bool exists() const override { return !m_pWidget.isNull(); }
    RECT rect() const override;
    void move(const RECT& rect) override;
    void setRedraw(bool on) override;
    void font(const LOGFONTW& description) override;
    String text() const override;
    void text(StringView text) override;
    void select(int start, int end) override;
    void scrollCaret() override;
    std::optional<Margins> margins() const override;
    void setFocus() override;
    bool hasFocus() const override;
    void insertCharacter(char16_t character) override;

private:
    QWidget& m_parent;
    QPointer<QtEditWidget> m_pWidget;
};

} // namespace qv
