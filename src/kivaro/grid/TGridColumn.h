#pragma once

#include <kivaro/grid/logic/ColumnFormat.h>
#include <kivaro/platform/Enums.h>
#include <kivaro/platform/Property.h>
#include <kivaro/platform/canvas/Colors.h>
#include <kivaro/platform/data/TDataSet.h>
#include <kivaro/platform/forms/Reference.h>
#include <kivaro/platform/forms/TCollection.h>
#include <kivaro/shared/Tags.h>

namespace Kivaro {

/// One column of a TSDBGrid: its caption, what its cells may hold, and how they look.
///
/// ```cpp
/// TGridColumn* price = grid->GridColumns()->Items(3);
/// price->SetText("単価");
/// price->SetNumericType(ntgCurrency);
/// price->SetfpLength(2);
/// price->SetMinValue(0);
/// ```
///
/// Each of `NumericType`, `fpLength`, `MaxValue`, `MinValue`, `MaxLength` and `CharTypes` adjusts those
/// after it, so set them in this order. A limit that is not acceptable shows a message box.
class KIVARO_EXPORT TGridColumn : public Platform::TCollectionItem, public Tags<int>
{
    Q_OBJECT
    Q_PROPERTY(Kivaro::Platform::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(int AutoSequence READ AutoSequence WRITE SetAutoSequence)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QColor CellColor READ CellColor WRITE SetCellColor)
    Q_PROPERTY(QColor CellFontColor READ CellFontColor WRITE SetCellFontColor)
    Q_PROPERTY(int CellFontSize READ CellFontSize WRITE SetCellFontSize STORED false)
    Q_PROPERTY(int CellFontHeight READ CellFontHeight WRITE SetCellFontHeight)
    Q_PROPERTY(Kivaro::Platform::TEditCharCase CharCase READ CharCase WRITE SetCharCase)
    Q_PROPERTY(QString DataSet READ DataSetName WRITE SetDataSetName)
    Q_PROPERTY(Kivaro::TSExitKeys ExitKeys READ ExitKeys WRITE SetExitKeys)
    Q_PROPERTY(Kivaro::TSExitKeys FixedKeys READ FixedKeys WRITE SetFixedKeys)
    Q_PROPERTY(QString FieldName READ FieldName WRITE SetFieldName)
    Q_PROPERTY(QColor FixedFontColor READ FixedFontColor WRITE SetFixedFontColor)
    Q_PROPERTY(int FixedFontSize READ FixedFontSize WRITE SetFixedFontSize STORED false)
    Q_PROPERTY(int FixedFontHeight READ FixedFontHeight WRITE SetFixedFontHeight)
    Q_PROPERTY(QString FixedText READ FixedText WRITE SetFixedText)
    Q_PROPERTY(QColor FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(int FontSize READ FontSize WRITE SetFontSize STORED false)
    Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)
    Q_PROPERTY(int Gap READ Gap WRITE SetGap)
    Q_PROPERTY(bool IsDateTime READ IsDateTime STORED false)
    Q_PROPERTY(bool IsNumeric READ IsNumeric STORED false)
    Q_PROPERTY(Kivaro::Platform::TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(QString Mask READ Mask WRITE SetMask)
    Q_PROPERTY(bool SupressConmma READ SupressConmma WRITE SetSupressConmma)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(QString TagString READ TagString WRITE SetTagString)
    KIVARO_TAG_PROPERTIES(int)
    Q_PROPERTY(Kivaro::TSNumericType NumericType READ NumericType WRITE SetNumericType)
    Q_PROPERTY(int fpLength READ fpLength WRITE SetfpLength)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE SetMaxValue)
    Q_PROPERTY(double MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
    Q_PROPERTY(Kivaro::TSCharTypes CharTypes READ CharTypes WRITE SetCharTypes)
    Q_PROPERTY(Kivaro::Platform::TImeMode ImeMode READ ImeMode WRITE SetImeMode)
    Q_PROPERTY(QStringList Lookup READ Lookup WRITE SetLookup)
    Q_PROPERTY(bool Need READ Need WRITE SetNeed)
    Q_PROPERTY(bool Stay READ Stay WRITE SetStay)
    Q_PROPERTY(QString Text READ Text WRITE SetText)
    Q_PROPERTY(bool TimeStamp READ TimeStamp WRITE SetTimeStamp)
    Q_PROPERTY(Kivaro::Platform::TAlignment TitleAlignment READ TitleAlignment WRITE SetTitleAlignment)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool ZeroDisp READ ZeroDisp WRITE SetZeroDisp)
    Q_PROPERTY(QString MaskOriginal READ MaskOriginal STORED false)

public:
    /// Copies another column through the setters, except for `FieldName`, `FixedKeys`, `Gap`, `Layout`,
    /// `Mask`, `SupressConmma` and the tags. `Text` and `AutoSize` are cleared.
    void Assign(const QObject* source) override;
    QString GetDisplayName() const override;

    // The title

    /// The caption, by which the grid's typed accessors find the column. `WordWrapChar` breaks its line.
    QString Text() const { return FText; }
    void SetText(const QString& value) { SetAndNotify(FText, value); }
    Platform::TAlignment TitleAlignment() const { return FTitleAlignment; }
    void SetTitleAlignment(Platform::TAlignment value) { SetAndNotify(FTitleAlignment, value); }
    QColor FontColor() const { return FFontColor; }
    void SetFontColor(const QColor& value) { SetAndNotify(FFontColor, value); }
    /// A negative height is the pixel size of the characters. A size is the same in points.
    int FontHeight() const { return FFontHeight; }
    void SetFontHeight(int value) { SetAndNotify(FFontHeight, value); }
    int FontSize() const;
    void SetFontSize(int value);

    int Width() const { return FWidth; }
    void SetWidth(int value) { SetAndNotify(FWidth, value); }
    /// Whether the column takes the width that the others leave. Only one column of a grid can.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);

    // What the cells hold

    /// Setting it resets the limits and `MaxLength`, and takes from `CharTypes` what makes no sense.
    TSNumericType NumericType() const { return FFormat.NumericType; }
    void SetNumericType(TSNumericType value) { FFormat.SetNumericType(value); }
    bool IsNumeric() const { return FFormat.IsNumeric(); }
    bool IsDateTime() const { return NumericType() >= ntgDateym; }
    /// The number of decimals, up to 10, of an `ntgExtend` or `ntgCurrency` column.
    int fpLength() const { return FFormat.fpLength; }
    void SetfpLength(int value);
    /// The limits of what the user may enter. An `ntgZeroFillInteger` has as many digits as `MaxValue`.
    Platform::Extended MaxValue() const { return FFormat.MaxValue; }
    void SetMaxValue(Platform::Extended value);
    Platform::Extended MinValue() const { return FFormat.MinValue; }
    void SetMinValue(Platform::Extended value);
    /// How many half-width units the user may enter; 0 for no limit.
    int MaxLength() const { return FFormat.MaxLength; }
    void SetMaxLength(int value) { SetAndNotify(FFormat.MaxLength, value); }
    /// The special characters that may be typed. In a number, `ctgConmma` separates the thousands.
    TSCharTypes CharTypes() const { return FFormat.CharTypes; }
    void SetCharTypes(TSCharTypes value);
    /// Whether an empty number counts as zero and a zero is shown.
    bool ZeroDisp() const { return FFormat.ZeroDisp; }
    void SetZeroDisp(bool value) { FFormat.ZeroDisp = value; }
    /// Whether the cursor refuses to leave an empty cell.
    bool Need() const { return FNeed; }
    void SetNeed(bool value) { FNeed = value; }
    /// Asks for numbers without commas from `TCellData::AsString`, which gives them so in any case.
    bool SupressConmma() const { return FSupressConmma; }
    void SetSupressConmma(bool value) { FSupressConmma = value; }
    /// Whether a column without `Stay` is ignored when a row is tested for emptiness.
    bool TimeStamp() const { return FTimeStamp; }
    void SetTimeStamp(bool value) { FTimeStamp = value; }
    /// The number of the first data row, or -1. Only column 0 can number the rows, and only while fixed.
    int AutoSequence() const { return FAutoSequence; }
    void SetAutoSequence(int value) { SetAndNotify(FAutoSequence, value); }

    /// Where `TSDBGrid::SetDatabase` gets the column's value. TDBFrontEnd binds by `FieldName` too.
    Platform::TDataSet* DataSet() const { return FDataSet.Get(Owner()); }
    void SetDataSet(Platform::TDataSet* value) { FDataSet.Set(value); }
    QString DataSetName() const { return FDataSet.Name(); }
    void SetDataSetName(const QString& name) { FDataSet.SetName(name); }
    QString FieldName() const { return FFieldName; }
    void SetFieldName(const QString& value) { FFieldName = value; }

    // The cursor and the editor

    /// Whether the cursor stops in the column. Setting it clears `FixedText`.
    bool Stay() const { return FStay; }
    void SetStay(bool value);
    /// The keys that skip columns, wrap round rows and append them. Without `ekgTab`, Tab leaves the grid.
    TSExitKeys ExitKeys() const { return FExitKeys; }
    void SetExitKeys(TSExitKeys value) { FExitKeys = value; }
    /// The leaving keys that keep what was typed. The others discard it.
    TSExitKeys FixedKeys() const { return FFixedKeys; }
    void SetFixedKeys(TSExitKeys value) { FFixedKeys = value; }
    /// Whether the editor opens with its text selected.
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool value) { FAutoSelect = value; }
    Platform::TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(Platform::TEditCharCase value) { FCharCase = value; }
    Platform::TImeMode ImeMode() const { return FImeMode; }
    void SetImeMode(Platform::TImeMode value) { FImeMode = value; }

    // How the data cells look

    Platform::TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(Platform::TAlignment value) { SetAndNotify(FAlignment, value); }
    Platform::TTextLayout Layout() const { return FLayout; }
    void SetLayout(Platform::TTextLayout value) { SetAndNotify(FLayout, value); }
    /// Pixels between the text and the edge that it is aligned with.
    int Gap() const { return FGap; }
    void SetGap(int value) { FGap = value; }
    /// Whether the grid's `WordWrapChar` breaks the lines of data cells, and long titles wrap.
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value) { SetAndNotify(FWordWrap, value); }
    QColor CellColor() const { return FCellColor; }
    void SetCellColor(const QColor& value) { SetAndNotify(FCellColor, value); }
    QColor CellFontColor() const { return FCellFontColor; }
    void SetCellFontColor(const QColor& value) { SetAndNotify(FCellFontColor, value); }
    int CellFontHeight() const { return FCellFontHeight; }
    void SetCellFontHeight(int value) { SetAndNotify(FCellFontHeight, value); }
    int CellFontSize() const;
    void SetCellFontSize(int value);
    /// How the cells are shown: a `FormatFloat` mask, a `FormatDateTime` pattern, or for an era date a
    /// `Format` pattern like `MaskOriginal`.
    QString Mask() const { return FMask; }
    void SetMask(const QString& value) { SetAndNotify(FMask, value); }
    QString MaskOriginal() const;
    /// A cell that holds the number n shows line n, counted from 0.
    QStringList Lookup() const { return FLookup; }
    void SetLookup(const QStringList& value) { FLookup = value; }

    /// The text of every cell of a column without `Stay`. While `Stay` is set, it and its font ignore
    /// their setters. The font is used only when `CellFontColor` is not black.
    QString FixedText() const { return FStay ? QString() : FFixedText; }
    void SetFixedText(const QString& value) { SetUnlessStay(FFixedText, value); }
    QColor FixedFontColor() const { return FFixedFontColor; }
    void SetFixedFontColor(const QColor& value) { SetUnlessStay(FFixedFontColor, value); }
    int FixedFontHeight() const { return FFixedFontHeight; }
    void SetFixedFontHeight(int value) { SetUnlessStay(FFixedFontHeight, value); }
    int FixedFontSize() const;
    void SetFixedFontSize(int value);

    /// Free for the application, like the nine of `Tags`.
    int Tag() const { return FTag; }
    void SetTag(int value) { FTag = value; }
    QString TagString() const { return FTagString; }
    void SetTagString(const QString& value) { FTagString = value; }

    /// The type, limits and lengths in one piece.
    const SDBGrid::ColumnFormat& Format() const { return FFormat; }

private:
    template <class T>
    void SetAndNotify(T& field, const T& value)
    {
        if (Platform::StoreIfChanged(field, value))
            Changed(false);
    }
    /// A stored form delivers `Stay` last, so its default must not turn the stored values away.
    template <class T>
    void SetUnlessStay(T& field, const T& value)
    {
        if (!FStay || Loading())
            SetAndNotify(field, value);
    }
    bool Designing() const { return Platform::IsDesigning(Owner()); }

    static constexpr int DefaultFontHeight = -17;

    QString FText;
    Platform::TAlignment FTitleAlignment = Platform::taCenter;
    QColor FFontColor = Platform::clBlack;
    int FFontHeight = DefaultFontHeight;
    int FWidth = 64;
    bool FAutoSize = false;

    SDBGrid::ColumnFormat FFormat;
    bool FNeed = false;
    bool FSupressConmma = true;
    bool FTimeStamp = false;
    int FAutoSequence = -1;
    Platform::Reference<Platform::TDataSet> FDataSet;
    QString FFieldName;

    bool FStay = true;
    TSExitKeys FExitKeys = ekgReturn | ekgRight | ekgLeft | ekgUp | ekgDown | ekgTab;
    TSExitKeys FFixedKeys = ekgReturn | ekgTab;
    bool FAutoSelect = true;
    Platform::TEditCharCase FCharCase = Platform::ecNormal;
    Platform::TImeMode FImeMode = Platform::imClose;

    Platform::TAlignment FAlignment = Platform::taLeftJustify;
    Platform::TTextLayout FLayout = Platform::tlCenter;
    int FGap = 0;
    bool FWordWrap = false;
    QColor FCellColor = Platform::clWindow;
    QColor FCellFontColor = Platform::clBlack;
    int FCellFontHeight = DefaultFontHeight;
    QString FMask;
    QStringList FLookup;

    QString FFixedText;
    QColor FFixedFontColor = Platform::clBlack;
    int FFixedFontHeight = DefaultFontHeight;

    int FTag = 0;
    QString FTagString;
};

} // namespace Kivaro
