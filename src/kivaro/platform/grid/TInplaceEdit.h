#pragma once

#include <kivaro/platform/controls/TCustomEdit.h>

namespace Kivaro::Platform {

class TStringGrid;

/// The one editor of a TStringGrid, which lies over the current cell.
///
/// It keeps the keys that edit its text. The grid's `KeyDown` gets Up, Down, the Page keys, Esc and Tab,
/// and Left, Right, Home and End once the caret can go no further. The grid gets every character before
/// it is typed, and every release.
class KIVARO_EXPORT TInplaceEdit : public TCustomEdit
{
    Q_OBJECT

public:
    /// True for an empty text, too.
    bool WholeTextSelected() const { return SelLength() == text().size(); }
    bool CaretAtStart() const { return !hasSelectedText() && cursorPosition() == 0; }
    bool CaretAtEnd() const { return !hasSelectedText() && cursorPosition() == text().size(); }

    using TCustomEdit::inputMethodQuery;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void KeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void KeyPress(char32_t& key) override;
    void KeyUp(int& key, Qt::KeyboardModifiers shift) override;
    bool WantsTab(Qt::KeyboardModifiers shift) const override;
    bool MovesOnRelease(int key, Qt::KeyboardModifiers shift) const override;
    void DblClick() override;
    void Change() override;
    /// The grid decides what is selected.
    void FocusArrived(bool /*byMouse*/) override {}
    void focusOutEvent(QFocusEvent* event) override;
    QString KeysOf(const QString& text) const override;
    bool HoldsValue() const override;
    bool MayDrop(char32_t key) const override;
    void BeginText() override;
    void EndText(bool refused) override;

private:
    friend class TStringGrid;

    explicit TInplaceEdit(TStringGrid& grid);

    bool IsForGrid(int key, Qt::KeyboardModifiers shift) const;

    TStringGrid& FGrid;
};

} // namespace Kivaro::Platform
