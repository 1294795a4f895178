/*
 * Looks the family's name up in the graphics runtime once, at construction.
 */
#include "GpFontFamily.h"

#include "graphics/TGraphicsRuntime.h"

GpFontFamily::GpFontFamily(const std::string& Name)
    : name_(Name), status_(TGraphicsRuntime::HasFontFamily(Name) ? Ok : FontFamilyNotFound) {}
