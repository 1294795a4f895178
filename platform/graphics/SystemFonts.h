// The fonts the system draws its own texts in, each named by the face it
// is drawn with (a face installed, never a name the system maps onto
// another): the message font (message boxes, dialogs) and the hint font
// (hints, status bars). On Windows they are the system's settings, read
// anew at every call; Linux has no such settings that the program
// follows, so both are Tahoma of 11 pixels (8 points), as Windows XP and
// Wine have them, and pixels do not depend on the desktop.
#pragma once

class TFont;

// Name, height and style of Font become the font's; its colour stays.
void AssignSystemMessageFont(TFont& Font);
void AssignSystemHintFont(TFont& Font);
