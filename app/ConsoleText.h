#pragma once
#include <string>
#include <string_view>

// Text made safe for a terminal. Whatever a script or a field holds is written with
// this: control characters (C0, DEL and C1) and bytes that are not well-formed UTF-8
// become \xNN escapes, one per byte, so nothing typed can move the cursor, recolour
// the console or garble the lines after it. Well-formed text, Chinese included, passes
// unchanged.
class ConsoleText {
public:
    // One line: a line break is escaped too.
    static std::string Escape(std::string_view text);
};
