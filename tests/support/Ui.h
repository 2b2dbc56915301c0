#pragma once

#include <initializer_list>
#include <string>

/// Pieces of .ui text, to be joined with +. Values go in as they are, so '&' is written "&amp;".
///
///     Open(Ui::VBox({Ui::Widget("QLabel", "label", Ui::Text("Name")), Ui::Widget("QLineEdit", "edit")}));
namespace TeskLib::Testing::Ui {

/// A whole file: a root "QDialog" that holds body, and after the root whatever trailer holds (tab stops, say).
std::string Document(const std::string& body, const std::string& trailer = {});
std::string TabStops(std::initializer_list<std::string> names);

std::string Widget(const std::string& className, const std::string& name, const std::string& body = {});

/// Each item is a widget or a layout.
std::string HBox(std::initializer_list<std::string> items, const std::string& properties = {});
std::string VBox(std::initializer_list<std::string> items, const std::string& properties = {});
/// Its body is properties and cells.
std::string Grid(const std::string& body);
std::string Cell(int row, int column, const std::string& content, int rowSpan = 1, int columnSpan = 1);

std::string Property(const std::string& name, const std::string& type, const std::string& value);
std::string String(const std::string& name, const std::string& value);
std::string Number(const std::string& name, int value);
std::string Bool(const std::string& name, bool value);
std::string Enum(const std::string& name, const std::string& value);
std::string Set(const std::string& name, const std::string& value);
std::string Size(const std::string& name, int width, int height);

std::string Text(const std::string& text);
std::string Geometry(int x, int y, int width, int height);
/// The same minimum and maximum size.
std::string FixedSize(int width, int height);
/// Policy("Expanding", "Fixed")
std::string Policy(const std::string& horizontal, const std::string& vertical);
/// All four margins of a layout, and its spacing.
std::string Margins(int margin, int spacing);

}  // namespace TeskLib::Testing::Ui
