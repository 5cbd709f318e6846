/*
 * Drives Qt Designer's own components inside the test process, so that tests can edit forms as a
 * user would. One core with its property editor is created on first use and shared by every
 * Designer object, while each object has a form window of its own. Most gestures first select a
 * widget, because copying, pasting, deleting and the property editor work on the selection. They
 * then process events, since the designer finishes much of its work later. LoadForm and Lost take
 * the saved XML back through QUiLoader and compare the result with the form being edited.
 */
#include "Designer.h"

#include "Values.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCompleter>
#include <QDesignerComponents>
#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowManagerInterface>
#include <QDesignerIntegration>
#include <QDesignerPropertyEditorInterface>
#include <QDialog>
#include <QDomDocument>
#include <QExtensionManager>
#include <QLineEdit>
#include <QPluginLoader>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QUiLoader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

namespace {

using Manager = QDesignerFormWindowManagerInterface;

const QString EmptyForm = R"(<ui version="4.0"><class>Form</class><widget class="QWidget" name="Form">
<property name="geometry"><rect><x>0</x><y>0</y><width>800</width><height>600</height></rect></property>
</widget></ui>)";

QList<QDesignerCustomWidgetInterface*> PaletteItems()
{
    // The loader is a temporary, but its destruction does not unload the library, so the returned
    // items stay usable.
    QObject* plugin = QPluginLoader(PLUGIN_DIRECTORY "/designer/libdclKivaro160").instance();
    return qobject_cast<QDesignerCustomWidgetCollectionInterface*>(plugin)->customWidgets();
}

QDesignerFormEditorInterface* StartDesigner()
{
    // Neither the user's settings nor other plugins have a say.
    static const QTemporaryDir home;
    // The environment has to be set before the components below are created, or they could read
    // the real settings. The directory is static and so lasts as long as the program runs.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    // Replaces the whole list of paths instead of adding to it.
    QCoreApplication::setLibraryPaths({PLUGIN_DIRECTORY});

    QDesignerComponents::initializeResources();
    QDesignerFormEditorInterface* core = QDesignerComponents::createFormEditor(nullptr);
    QDesignerComponents::createTaskMenu(core, core);
    QDesignerComponents::initializePlugins(core);
    // The top-level widget comes first because it is the parent of the tools that follow.
    core->setTopLevel(new QWidget);
    core->setWidgetBox(QDesignerComponents::createWidgetBox(core, core->topLevel()));
    core->setPropertyEditor(QDesignerComponents::createPropertyEditor(core, core->topLevel()));
    core->setObjectInspector(QDesignerComponents::createObjectInspector(core, core->topLevel()));
    core->setActionEditor(QDesignerComponents::createActionEditor(core, core->topLevel()));
    // Comes after the tools because it connects them with the form windows. The core is its parent
    // and owns it.
    new QDesignerIntegration(core, core);
    return core;
}

QTreeWidget& PropertyView()
{
    return *Designer::Core().propertyEditor()->findChild<QTreeWidget*>();
}

QTreeWidgetItem* PropertyRow(const QString& property)
{
    const QList<QTreeWidgetItem*> rows =
        PropertyView().findItems(property, Qt::MatchRecursive | Qt::MatchExactly);
    // Null when the editor has no row for the property, for instance because another widget is
    // selected.
    return rows.isEmpty() ? nullptr : rows.first();
}

void Trigger(Manager::Action action)
{
    QCoreApplication::processEvents();
    // The signal is emitted directly, because trigger() would do nothing while the action is
    // disabled. The events before it let a fresh selection settle, and those after it let the
    // action finish.
    Q_EMIT Designer::Core().formWindowManager()->action(action)->triggered();
    QCoreApplication::processEvents();
}

} // namespace

// FFrame is declared before FWindow and is therefore constructed when it is passed here as the
// parent. It also deletes the form window in the end.
Designer::Designer(const QString& ui) : FWindow(Core().formWindowManager()->createFormWindow(&FFrame))
{
    // The contents have to be set before Form() is called, because they supply the main container.
    FWindow->setContents(ui.isEmpty() ? EmptyForm : ui);
    FWindow->resize(Form()->size());
    FFrame.show();
    QCoreApplication::processEvents();
}

Designer::~Designer()
{
    // The property editor outlives this form, so it must let go of the widget it shows before
    // FFrame destroys it.
    Core().propertyEditor()->setObject(nullptr);
    QCoreApplication::processEvents();
}

QDesignerFormEditorInterface& Designer::Core()
{
    static QDesignerFormEditorInterface* const core = StartDesigner();
    return *core;
}

QStringList Designer::Page(const QString& name)
{
    QStringList classes;
    for (const auto* item : PaletteItems()) {
        // An item without an icon or a tool tip is left out, so a test that compares the page's
        // names notices that too.
        if (item->group() == name && !item->icon().isNull() && !item->toolTip().isEmpty())
            classes.append(item->name());
    }
    return classes;
}

void Designer::Select(QWidget* widget)
{
    Core().formWindowManager()->setActiveFormWindow(FWindow);
    // Both conditions count, because the property editor is shared and may still show a widget of
    // another form.
    if (Core().propertyEditor()->object() == widget && FWindow->cursor()->isWidgetSelected(widget))
        return;
    FWindow->clearSelection();
    FWindow->selectWidget(widget);
    QCoreApplication::processEvents();
}

QWidget* Designer::Paste()
{
    Trigger(Manager::PasteAction);
    // The designer selects what it has pasted, which is how the new widget is found.
    return FWindow->cursor()->selectedWidget(0);
}

// A drop and a paste both build the widget from a piece of XML.
QWidget* Designer::Drop(const QString& className, QWidget* container, const QString& properties)
{
    const auto items = PaletteItems();
    const auto item = std::ranges::find(items, className, &QDesignerCustomWidgetInterface::name);
    // One of Qt's own widgets, named as the designer names it.
    const QString name = className.mid(1, 1).toLower() + className.mid(2);
    // A class outside the palette gets minimal XML; QLineEdit, for example, is named lineEdit.
    QString xml =
        item != items.end()
            ? (*item)->domXml()
            : QString(
                  R"(<ui language="c++"><widget class="%1" name="%2"></widget><customwidgets></customwidgets></ui>)")
                  .arg(className, name);
    // Pasting expects the widget inside a fake top level. The replacements affect every match, so
    // the XML must have a single widget element, with its customwidgets after it, since everything
    // from there on is cut off.
    xml.replace("<widget ", R"(<widget name="__qt_fake_top_level"><widget )");
    xml.replace("</widget>", properties + "</widget></widget>");
    xml.remove(xml.indexOf("<customwidgets>"), xml.size()).append("</ui>");
    QApplication::clipboard()->setText(xml);
    // A paste goes into the selected container, so the target is selected just before it.
    Select(container ? container : Form());
    return Paste();
}

void Designer::Set(QWidget* widget, const QString& property, const QVariant& value)
{
    Select(widget);
    // Going through the cursor puts the change on the undo stack, which QObject::setProperty would
    // not do.
    FWindow->cursor()->setWidgetProperty(widget, property, value);
    QCoreApplication::processEvents();
}

void Designer::Type(QWidget* widget, const QString& property, const QString& text, Ending ending)
{
    QWidget* editor = Core().propertyEditor();
    editor->resize(400, 300);
    editor->window()->show();
    // Only a widget in the active window can have the keyboard focus, and the field is found by
    // its focus below.
    QApplication::setActiveWindow(editor->window());
    Select(widget);
    QTreeWidget& view = PropertyView();
    QTreeWidgetItem* row = PropertyRow(property);
    view.scrollToItem(row);
    QCoreApplication::processEvents();
    // Ten pixels past the first column lies in the value column. The row was scrolled into view
    // first, as its rectangle is needed here.
    const QPoint value(view.columnWidth(0) + 10, view.visualItemRect(row).center().y());
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, value);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, value);
    QCoreApplication::processEvents();
    QWidget* field = QApplication::focusWidget();
    // While a list of names to choose from is open, it takes the keys and hands them on.
    const auto keys = [field] {
        return QApplication::activePopupWidget() ? QApplication::activePopupWidget() : field;
    };
    // The receiver is looked up for each key, since a popup may open between two of them. The text
    // has to be Latin-1.
    for (const QChar character : text)
        QTest::keyClick(keys(), character.toLatin1());
    // The Return further down follows this key and accepts the chosen name.
    if (ending == TakeFirstOffer)
        QTest::keyClick(keys(), Qt::Key_Down);
    if (ending == LeaveField)
        view.setFocus(Qt::MouseFocusReason);
    else if (ending != StayInField)
        QTest::keyClick(keys(), Qt::Key_Return);
    // The value is taken after the key or the focus has gone, and its message after that.
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();
}

QString Designer::Shown(const QString& property)
{
    QCoreApplication::processEvents();
    return PropertyRow(property)->text(1);
}

QStringList Designer::Offered()
{
    // The list is empty unless a line edit with a string list completer has the focus, as after
    // Type() with StayInField.
    const auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    const auto* names =
        field && field->completer() ? qobject_cast<QStringListModel*>(field->completer()->model()) : nullptr;
    return names ? names->stringList() : QStringList();
}

void Designer::Reset(QWidget* widget, const QString& property)
{
    FWindow->cursor()->resetWidgetProperty(widget, property);
}

QWidget* Designer::Duplicate(QWidget* widget)
{
    Select(widget);
    Trigger(Manager::CopyAction);
    // With the original still selected, a container such as a panel would receive its own copy.
    Select(Form());
    return Paste();
}

void Designer::Delete(QWidget* widget)
{
    Select(widget);
    Trigger(Manager::DeleteAction);
}

bool Designer::Preview()
{
    Select(Form());
    const bool drawn = !Core().formWindowManager()->createPreviewPixmap().isNull();
    // processEvents() leaves deferred deletions alone, so whatever the preview has scheduled for
    // deletion is removed here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return drawn;
}

QDialog* Designer::DoubleClick(QWidget* widget)
{
    Select(widget);
    QTest::mouseDClick(widget, Qt::LeftButton);
    // The double click returns before this wait begins, so the dialog must not run its own event
    // loop inside the click.
    if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }))
        return nullptr;
    return qobject_cast<QDialog*>(QApplication::activeModalWidget());
}

bool Designer::Offers(QWidget* widget, const QString& property)
{
    const auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(Core().extensionManager(), widget);
    return sheet->isVisible(sheet->indexOf(property));
}

QStringList Designer::Stored(const QWidget* widget) const
{
    QDomDocument document;
    document.setContent(Save());
    QStringList names;
    const QDomNodeList properties = document.elementsByTagName("property");
    for (int i = 0; i < properties.size(); ++i) {
        // Widgets are matched by object name, so names must be unique in the form. Properties of
        // list items have an item as their parent and are not counted.
        if (properties.at(i).parentNode().toElement().attribute("name") == widget->objectName())
            names.append(properties.at(i).toElement().attribute("name"));
    }
    names.removeOne("geometry");
    return names;
}

QString Lost(const Designer& designer)
{
    // The loaded form is a temporary that lives until the whole comparison is done.
    return Differences(ValuesOf(*LoadForm(designer.Save())), ValuesOf(*designer.Form()));
}

std::unique_ptr<QWidget> LoadForm(const QString& ui, QWidget* parent)
{
    QByteArray bytes = ui.toUtf8();
    QBuffer file(&bytes);
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(PLUGIN_DIRECTORY "/designer");
    // Null when the XML cannot be loaded. If a parent is given, the result has to be destroyed or
    // released before that parent is, or the form would be deleted twice.
    return std::unique_ptr<QWidget>(loader.load(&file, parent));
}
