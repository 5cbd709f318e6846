// The edit's value: its type, committing it, and reading and writing it.
#include <kivaro/input/TCEdit.h>

#include <kivaro/input/logic/NumberText.h>
#include <kivaro/input/logic/Validation.h>
#include <kivaro/platform/Services.h>
#include <kivaro/platform/conversions/Strings.h>
#include <kivaro/shared/FieldText.h>

namespace Kivaro {

using namespace Platform;
using namespace SEdit;

namespace {

const QString NotValueField = QStringLiteral("Not Value Field");
const QString InvalidFormat = QStringLiteral("Invalid Format");

// The case of the name is ignored. Any text other than the two names, an empty one included,
// rounds to nearest.
Rounding RoundingNamed(const QString& name)
{
    const QString upper = name.toUpper();
    return upper == u"ROUNDUP" ? Rounding::Up : upper == u"TRUNC" ? Rounding::TowardsZero : Rounding::Nearest;
}

} // namespace

// The type setters below all run through here. ValueTypeChange works out what a new value entails,
// and the edit carries out the result: first the lengths, then the message.
template <class Value>
void TCEdit::ChangeType(void (ValueTypeChange::*setter)(Value), Value value)
{
    ValueTypeChange change(FType, MaxLength(), Loading());
    (change.*setter)(value);
    for (const int length : change.MaxLengths())
        SetMaxLength(length);
    if (!change.Complaint().isEmpty())
        ShowMessage(change.Complaint());
}

void TCEdit::SetNumericType(TNumericType value)
{
    ChangeType(&ValueTypeChange::SetNumericType, value);
}

void TCEdit::SetCharTypes(TCharTypes value)
{
    ChangeType(&ValueTypeChange::SetCharTypes, value);
}

void TCEdit::SetfpLength(int value)
{
    ChangeType(&ValueTypeChange::SetfpLength, value);
}

void TCEdit::SetMaxValue(qint64 value)
{
    ChangeType(&ValueTypeChange::SetMaxValue, value);
}

void TCEdit::SetMinValue(qint64 value)
{
    ChangeType(&ValueTypeChange::SetMinValue, value);
}

bool TCEdit::IsNull() const
{
    return IsBlank(text());
}

// Formats `edt`, which need not be the edit it is called on. The flag has no effect, so calls with
// true and false do the same.
TErrorType TCEdit::SetFormat(TCEdit* edt, bool /*flag*/)
{
    return edt->ApplyFormat(edt->FCancelBuff);
}

// `committed` is the text that formatting may fall back on. The resulting text is shown even when
// an error is returned, and FCancelBuff is left for the caller to set.
TErrorType TCEdit::ApplyFormat(const QString& committed)
{
    const Formatted formatted = FormatValue(FType, text(), committed, Modified());
    ShowUncut(formatted.Text);
    if (formatted.MovesCaret)
        KeepCaretAtEnd();
    return formatted.Error;
}

// Commit keeps an amount as it was formatted for showing, so the formatting is taken off here.
// Other types come back as they are kept.
QString TCEdit::CancelBuff() const
{
    return FType.IsAmount() ? UnformatNumber(FCancelBuff) : FCancelBuff;
}

void TCEdit::GetCancel()
{
    ShowUncut(FCancelBuff);
}

// The lower-case call is Qt's and only schedules a repaint; the committing is done by CommitChain.
void TCEdit::Update()
{
    update();
    CommitChain();
}

void TCEdit::Commit(bool isOrigin)
{
    // This has to come before FCancelBuff is set: formatting still falls back on the old committed
    // text, and the text it leaves becomes the new one. An error is kept in FErrorType but does
    // not stop the commit.
    FErrorType = SetFormat(this, false);
    FCancelBuff = text();
    SetModified(false);
    // The focus may have arrived while the edit is not entered yet, in the middle of a move.
    if (isOrigin && FType.IsAmount() && FEditing && Focused())
        ShowForEditing(UnformatNumber(text()));
    KeepCaretAtEnd();
}

// Setting the text that is already shown does nothing: there is no commit, and FCancelBuff and the
// modified flag stay as they were.
void TCEdit::SetText(const QString& value)
{
    if (value == text())
        return;
    ShowText(value);
    // Set ahead of Update, because the formatting in Commit falls back on FCancelBuff and would
    // otherwise be given the previous value.
    FCancelBuff = text();
    Update();
}

// Unlike SetText with an empty text, this does not commit the chain.
void TCEdit::Clear()
{
    ShowText({});
    FCancelBuff.clear();
}

// An action other than Set or Clear leaves the edit as it is.
void TCEdit::Write(const Written& written)
{
    if (written.Action == Written::Set)
        SetText(written.Text);
    else if (written.Action == Written::Clear)
        Clear();
}

// More than a plain read: the text on screen is formatted first, and a text that fails this gives
// an empty string.
QString TCEdit::AsString()
{
    return SetFormat(this, true) == erNone ? ExchangeText(FType, text(), MaxLength()) : QString();
}

void TCEdit::SetAsString(const QString& value)
{
    ShowText(WriteString(FType, value));
    // Done before formatting, so that if an empty text is refused, GetCancel does not bring the
    // old value back.
    if (value.isEmpty())
        FCancelBuff.clear();
    // No committed text to fall back on: a zero that is written is meant.
    if (ApplyFormat({}) != erNone) {
        // A refused text is replaced by the last committed one, and nothing is committed.
        GetCancel();
        return;
    }
    FCancelBuff = text();
    Update();
}

// Reads the text on screen, so a value still being typed counts before it is committed.
Extended TCEdit::AsFloat() const
{
    return ReadFloat(FType, text());
}

void TCEdit::SetAsFloat(Extended value)
{
    Write(WriteNumber(FType, value));
}

Currency TCEdit::AsCurrency() const
{
    return ReadCurrency(FType, text());
}

void TCEdit::SetAsCurrency(Currency value)
{
    Write(WriteNumber(FType, value));
}

// An amount that Currency cannot be made from leaves the edit unchanged.
void TCEdit::SetCurrencyAsDouble(double value)
{
    if (const std::optional<Currency> amount = Currency::FromFloat(value))
        SetAsCurrency(*amount);
}

qint64 TCEdit::AsInteger() const
{
    return ReadInteger(FType, text());
}

void TCEdit::SetAsInteger(qint64 value)
{
    Write(WriteInteger(FType, value));
}

TDateTime TCEdit::AsDateTime() const
{
    return ReadDateTime(FType, text());
}

void TCEdit::SetAsDateTime(TDateTime value)
{
    Write(WriteDateTime(FType, value));
}

Currency TCEdit::GetCurrency(QString& unFormat) const
{
    unFormat = IsNumeric() ? UnformatNumber(text()) : NotValueField;
    return IsNumeric() ? AsCurrency() : Currency();
}

Extended TCEdit::GetFloat(QString& unFormat) const
{
    unFormat = IsNumeric() ? UnformatNumber(text()) : NotValueField;
    return IsNumeric() ? AsFloat() : 0;
}

// `unFormat` goes both ways: it brings the name of the rounding and takes away the number as text.
// With "TRUNC" and a text of 2.7 the result is 2 and `unFormat` becomes "2". A caller that reuses
// the string has to put the name in again.
qint64 TCEdit::GetInteger(QString& unFormat) const
{
    // The name has to be read here, before the next statement overwrites it.
    const qint64 value = IsNumeric() ? ReadRounded(text(), RoundingNamed(unFormat)) : 0;
    unFormat = IsNumeric() ? QString::number(value) : NotValueField;
    return value;
}

// The value is read whatever the type is; only `unFormat` tells the caller that the edit holds no
// date or time.
TDateTime TCEdit::GetDate(QString& unFormat) const
{
    const TDateTime value = AsDateTime();
    unFormat = IsDateTime() ? FormatDateTime(FType.DateTimePattern(), value) : InvalidFormat;
    return value;
}

QString TCEdit::SetDatabase()
{
    const TDataSet* dataSet = DataSet();
    // Without a field name or an open data set the edit is emptied, so no value of an earlier
    // record stays on show.
    if (FFieldName.isEmpty() || !dataSet || !dataSet->Active()) {
        Clear();
        return text();
    }

    const TField* field = dataSet->FieldByName(FFieldName);
    if (FType.IsTime())
        SetText(FormatDateTime(FType.DateTimePattern(), field->AsDateTime()));
    else if (field->DataType() == ftBytes || field->DataType() == ftVarBytes)
        SetText(FieldValueToText(dataSet, FFieldName));
    else
        SetText(field->AsString());
    return text();
}

} // namespace Kivaro
