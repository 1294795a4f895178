// The one verb the shells carry out: "open", in any case, or none.
#pragma once

#include <string_view>

bool IsOpenVerb(std::string_view Verb);
