#include "core/StandardWidgets.h"

#include <TeskLib/TeskLib.h>

namespace TeskLib {

namespace {

template <typename Widget>
void Register(const char* className)
{
    TeskLibObjectFactory::Instance().Register(className, std::make_shared<Creator<Widget>>());
}

}  // namespace

void RegisterStandardWidgets()
{
    // Containers
    Register<ChildDialog>("QWidget");
    Register<ScrollArea>("QScrollArea");
    Register<Splitter>("QSplitter");
    Register<StackedDialog>("QStackedWidget");
    Register<TabView>("QTabWidget");
    Register<ButtonBox>("QDialogButtonBox");

    // Buttons
    Register<Button>("QPushButton");
    Register<CheckBox>("QCheckBox");
    Register<RadioButton>("QRadioButton");

    // Texts and decorations
    Register<HyperLinkElement>("HyperLinkElement");
    Register<Label>("QLabel");
    Register<DrawElement>("DrawElement");
    Register<GroupBox>("QGroupBox");
    Register<Line>("Line");

    // Ranges
    Register<ProgressBar>("QProgressBar");
    Register<ScrollBar>("QScrollBar");
    Register<Slider>("QSlider");

    // Text editors
    Register<Edit>("QLineEdit");
    Register<MultiLineEdit>("QPlainTextEdit");
    Register<RichEdit>("QTextEdit");

    // Value editors
    Register<DateEdit>("QDateEdit");
    Register<DoubleSpinEdit>("QDoubleSpinBox");
    Register<SpinEdit>("QSpinBox");

    // Combo boxes
    Register<ComboBox>("QComboBox");
    Register<ComboBoxFS>("QComboBoxFS");

    // Item views
    Register<TreeView>("QTreeView");
    Register<ListBox>("QListWidget");
    Register<ListBox>("QTableWidget");
}

}  // namespace TeskLib
