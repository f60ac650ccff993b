// SPDX-License-Identifier: MIT
#pragma once

class QComboBox;

namespace quintarel {

// A long choice list a user finds an item in by typing part of its name ("2560"): the list
// takes text, and a popup offers the items that contain it, in the list's order. Choosing one
// there, or Enter on a whole name, is the list's activated(); the text is never added as an
// item, and a text left unchosen gives way to the current item again.
void MakeSearchable(QComboBox& list);

}  // namespace quintarel
