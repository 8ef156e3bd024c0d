#pragma once
// A wheel list saved to and loaded from a number wheel file through the
// window's file dialog, as the wheel generators' "Állományba ment" and
// "Betölt" do it.
#include <QString>
#include <optional>

class QWidget;

namespace suite::ui {

class FileDialog;
class ListBox;

// An empty list does nothing. Otherwise the save dialog proposes
// "kulcs.txt" and the rows are written exactly as listed. A failed write
// shows the save failure message under `title`. The path saved, for the
// programs that remember it; none when nothing was saved.
std::optional<QString> saveWheelList(QWidget* parent, FileDialog& dialog, const ListBox& list, const QString& title);

// Reads the chosen file by the field reading into the list. A cancelled
// dialog or an unreadable file changes nothing: the wheel on show goes only
// once another one has been read. Rows past the list's capacity are not
// taken, and a message under `title` says so. True when a file was loaded.
bool loadWheelList(QWidget* parent, FileDialog& dialog, ListBox& list, const QString& title);

}  // namespace suite::ui
