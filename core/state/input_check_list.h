// The list of failed input checks that the takeoff and landing runs show in place of their results.
// Every check runs; each failure adds its item on a line of its own.
#pragma once

#include "core/state/text_colour.h"

#include <string>
#include <string_view>

// A basic item: "Please check the following:" comes first when the list is still empty.
void AddBasicItem(std::string& list, std::string_view item);

// An item appended without the heading (the contamination items): a list that starts with one has no
// heading, and a basic item after it adds none either.
void AddPlainItem(std::string& list, std::string_view item);

// A list with items replaces the results: it stands in red in the left box and in the run's first
// stored text; the right box, the second stored text and the warning (no warning of an earlier run
// stays beside the list) are emptied, and the focus goes to box 1.
template <typename Outcome>
void ShowCheckListInPlaceOfResults(const std::string& list, Outcome& out, std::string& storedA, std::string& storedB) {
    out.OutputA = list;
    out.OutputAColour = RedText;
    out.OutputB.clear();
    out.Warning.clear();
    storedA = list;
    storedB.clear();
    out.FocusBox1 = true;
}
