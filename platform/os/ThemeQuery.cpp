/*
 * Answers the theme queries from a test override when one is set, else from the backend's
 * SystemThemeName. An override holding nullopt means no theme, which differs from clearing the
 * override.
 */
#include "ThemeQuery.h"

namespace {

// Set: the theme the queries answer with (none inside); unset: the system's.
std::optional<std::optional<TThemeName>> overrideTheme;

std::optional<TThemeName> CurrentTheme() { return overrideTheme ? *overrideTheme : SystemThemeName(); }

}  // namespace

bool IsThemeActive() { return CurrentTheme().has_value(); }

int32_t GetCurrentThemeName(std::string& FileName, std::string& ColorName, std::string& SizeName) {
  const std::optional<TThemeName> current = CurrentTheme();
  // With no theme, the default TThemeName leaves all three names empty.
  const TThemeName theme = current.value_or(TThemeName{});
  FileName = theme.FileName;
  ColorName = theme.ColorName;
  SizeName = theme.SizeName;
  return current ? S_OK : E_FAIL;
}

void SetThemeOverride(std::optional<TThemeName> Theme) { overrideTheme = std::move(Theme); }

void ClearThemeOverride() { overrideTheme.reset(); }
