// The date the documents carry: the desktop's short date, in the letters and digits every other
// number of a document has.
#pragma once

#include <string>

class QDate;
class QLocale;

// `date` in the short date format of `locale`, its order and separators kept, with the digits 0 to 9
// and English month names whatever digits and names the locale writes. Nothing a Windows-1252 file
// cannot hold stays: direction marks go (an Arabic desktop sets one beside each separator), a
// separator keeps what the code page holds of it, and a word before the first or after the last part
// of the date that the code page cannot hold (a Bulgarian "г." for the year) goes whole.
std::string ShortDateText(const QLocale& locale, const QDate& date);

// Today in the short date format of the user's desktop, as above.
std::string TodaysShortDate();
