// A field that is spread over several controls.
#include <kivaro/binding/adapters/ControlAdapter.h>

#include <kivaro/binding/logic/SplitField.h>
#include <kivaro/shared/PFault.h>

namespace Kivaro::Binding {

namespace {

class SplitAdapter : public ControlAdapter
{
public:
    SplitAdapter(const QList<QWidget*>& controls, const TDBFrontEndItem& item) : FItem(item)
    {
        for (QWidget* control : controls) {
            FPieces.push_back(CreateTextAdapter(control, item));
            FWidths.append(control->property("HelpKeyword").toInt());
        }
    }

    void Show(const FieldValue& value) override
    {
        const QStringList texts = Split(value.Text);
        for (qsizetype i = 0; i < texts.size(); ++i) {
            if (FPieces[i])
                FPieces[i]->SetText(texts[i]);
        }
    }

    QString Literal(const Literals& literals) override
    {
        QStringList texts;
        for (const auto& piece : FPieces)
            texts.append(piece ? piece->Text() : QString());
        const QString joined = Join(texts);
        // A quote, one separator too many or an overlong piece would be missing when the record is next
        // shown.
        if (Join(Split(joined)) != joined)
            throw PFault(QStringLiteral("%1の値(%2)は各欄に分割できません。").arg(FItem.FieldName(), joined));
        return joined.isEmpty() ? literals.NullOr(QuoteStr({})) : literals.String(joined);
    }

    std::optional<QString> State() const override
    {
        QString state;
        for (const auto& piece : FPieces)
            state += (piece ? piece->State().value_or(QString()) : QString()) + QChar(QChar::Null);
        return state;
    }

    bool IsSplit() const override { return true; }

private:
    QStringList Split(const QString& text) const
    {
        return SplitPieces(text, FItem.ValuesSeparator(), FWidths);
    }
    QString Join(const QStringList& texts) const { return JoinPieces(texts, FItem.ValuesSeparator()); }

    const TDBFrontEndItem& FItem;
    /// Null for a control that holds no text. It still takes up its piece.
    std::vector<std::unique_ptr<TextAdapter>> FPieces;
    QList<int> FWidths;
};

} // namespace

std::unique_ptr<ControlAdapter> CreateSplitAdapter(const QList<QWidget*>& controls,
                                                   const TDBFrontEndItem& item)
{
    return std::make_unique<SplitAdapter>(controls, item);
}

} // namespace Kivaro::Binding
