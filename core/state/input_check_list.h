// The list of failed input checks that the takeoff and landing runs show in place of their results.
// Every check runs; each failure adds its item on a line of its own.
#pragma once

#include <string>
#include <string_view>

// A basic item: "Please check the following:" comes first when the list is still empty.
void AddBasicItem(std::string& list, std::string_view item);

// An item appended without the heading (the contamination items): a list that starts with one has no
// heading, and a basic item after it adds none either.
void AddPlainItem(std::string& list, std::string_view item);
