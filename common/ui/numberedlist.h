#pragma once
// The numbered list export of a list box, with its confirmation.
#include "common/core/numberedlist.h"

class QWidget;

namespace suite::ui {

class ListBox;

// The export counter of this run of the program.
suite::NumberedLists& numberedLists();

// Writes the list's lines to the next numbered list file in the program
// folder. Only a file written whole is confirmed, by the name it really
// has; a failed write shows the save failure message.
void exportListNumbered(QWidget* parent, const ListBox& list);

}  // namespace suite::ui
