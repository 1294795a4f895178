// Date-time formatting with the specifiers of the kit's original platform.
#include "DateTime.h"

#include <cctype>
#include <string>

namespace {

// Indexed by DayOfWeek (0 = Sunday) and by Month - 1; NameOf turns an index outside them into
// empty text.
constexpr const char* kShortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr const char* kLongDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                     "Thursday", "Friday", "Saturday"};
constexpr const char* kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kLongMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
// What ddddd, dddddd, t, tt and c expand into; none holds a quote or a nested specifier.
constexpr std::string_view kShortDate = "m/d/yyyy";
constexpr std::string_view kLongDate = "dddd, mmmm d, yyyy";
constexpr std::string_view kShortTime = "h:mm AMPM";
constexpr std::string_view kLongTime = "h:mm:ss AMPM";

// Prefix must be in lower case: only Text is folded, so an upper-case prefix never matches.
bool StartsWithNoCase(std::string_view Text, std::string_view Prefix) {
  if (Text.size() < Prefix.size()) return false;
  for (size_t i = 0; i < Prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(Text[i])) != Prefix[i]) return false;
  return true;
}

// Whether a format puts the hours on a 12-hour clock: it holds an AM/PM
// specifier outside quoted text.
bool UsesTwelveHours(std::string_view Format) {
  char quote = 0;
  for (size_t i = 0; i < Format.size(); ++i) {
    char c = Format[i];
    // Text between matching quotes is skipped, so an "am" inside it does not switch the clock; an
    // unclosed quote hides the rest of the format.
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (StartsWithNoCase(Format.substr(i), "am/pm") || StartsWithNoCase(Format.substr(i), "a/p") ||
               StartsWithNoCase(Format.substr(i), "ampm")) {
      return true;
    }
  }
  return false;
}

// Name of an index that the caller may not have checked (a bad time).
template <size_t N>
const char* NameOf(const char* const (&Names)[N], int Index) {
  return Index >= 0 && static_cast<size_t>(Index) < N ? Names[Index] : "";
}

class TFormatter {
 public:
  explicit TFormatter(const TSystemTime& Time) : time_(Time) {}

  // Reads Format as runs of one letter in either case ("Mm" is a run of two); each case may cut
  // the run to its longest form and the rest starts a new specifier, so "mmmmm" in January gives
  // "January1". The 12-hour choice is made per call, so each nested format makes its own.
  void Append(std::string_view Format, int Depth = 0) {
    bool twelve = UsesTwelveHours(Format);
    char last = ' ';  // the last letter specifier, upper-cased
    size_t i = 0;
    while (i < Format.size()) {
      char c = Format[i];
      char token = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      size_t run = 1;
      while (i + run < Format.size() &&
             std::toupper(static_cast<unsigned char>(Format[i + run])) == token)
        ++run;
      if (token >= 'A' && token <= 'Z') {
        // An m run after an hour run with only non-letters between is minutes: in "h:mm" last is
        // still 'H', but in "h x mm" the x resets it and mm is the month.
        if (token == 'M' && last == 'H') token = 'N';
        last = token;
      }
      switch (token) {
        case '"':
        case '\'': {
          // An unclosed quote makes the rest of Format literal; i then passes the end and the loop
          // stops.
          size_t end = Format.find(c, i + 1);
          if (end == std::string_view::npos) end = Format.size();
          out_.append(Format.substr(i + 1, end - i - 1));
          i = end + 1;
          continue;
        }
        // yy gives the year modulo 100 (2024 gives "24"); three or more y's give at least four
        // digits and consume the whole run.
        case 'Y': Number(run <= 2 ? time_.Year % 100 : time_.Year, run <= 2 ? 2 : 4); break;
        case 'M':
          if (run >= 4) out_ += NameOf(kLongMonths, time_.Month - 1);
          else if (run == 3) out_ += NameOf(kShortMonths, time_.Month - 1);
          else Number(time_.Month, static_cast<int>(run));
          run = std::min<size_t>(run, 4);
          break;
        case 'N': Number(time_.Minute, run >= 2 ? 2 : 1); run = std::min<size_t>(run, 2); break;
        case 'D':
          if (run >= 6) Nested(kLongDate, Depth);
          else if (run == 5) Nested(kShortDate, Depth);
          else if (run == 4) out_ += NameOf(kLongDays, time_.DayOfWeek);
          else if (run == 3) out_ += NameOf(kShortDays, time_.DayOfWeek);
          else Number(time_.Day, static_cast<int>(run));
          run = std::min<size_t>(run, 6);
          break;
        case 'H': {
          int hour = time_.Hour;
          // Midnight and noon both read 12; 13 reads 1.
          if (twelve) hour = hour % 12 == 0 ? 12 : hour % 12;
          Number(hour, run >= 2 ? 2 : 1);
          run = std::min<size_t>(run, 2);
          break;
        }
        case 'S': Number(time_.Second, run >= 2 ? 2 : 1); run = std::min<size_t>(run, 2); break;
        case 'Z': Number(time_.Millisecond, run >= 3 ? 3 : 1); run = std::min<size_t>(run, 3); break;
        case 'T': Nested(run >= 2 ? kLongTime : kShortTime, Depth); run = std::min<size_t>(run, 2); break;
        case 'C':
          Nested(kShortDate, Depth);
          out_ += ' ';
          Nested(kLongTime, Depth);
          run = 1;
          break;
        // The length matched replaces the run counted above; an a that begins no marker counts 1.
        case 'A': run = AmPm(Format.substr(i)); break;
        default: out_.append(Format.substr(i, run)); break;
      }
      i += run;
    }
  }

  std::string Text() && { return std::move(out_); }

 private:
  // Pads with zeros to at least Digits and never truncates: Number(7, 2) gives "07", Number(123,
  // 2) gives "123"; the sign of a negative value is dropped.
  void Number(int Value, int Digits) {
    std::string digits = std::to_string(Value < 0 ? -Value : Value);
    if (digits.size() < static_cast<size_t>(Digits)) digits.insert(0, Digits - digits.size(), '0');
    out_ += digits;
  }

  // The built-in formats cannot recurse, but a guard costs nothing.
  void Nested(std::string_view Format, int Depth) {
    if (Depth < 2) Append(Format, Depth + 1);
  }

  // An AM/PM specifier at the start of Text: appends it, returns its length.
  size_t AmPm(std::string_view Text) {
    bool pm = time_.Hour >= 12;
    if (StartsWithNoCase(Text, "ampm")) {
      out_ += pm ? "PM" : "AM";
      return 4;
    }
    for (std::string_view pair : {std::string_view("am/pm"), std::string_view("a/p")}) {
      if (!StartsWithNoCase(Text, pair)) continue;
      // The case of the letters written picks the case of the marker.
      size_t half = pair.size() / 2;
      // The marker comes from the text as written: with "Am/Pm", half is 2, so 15:00 takes "Pm"
      // from offsets 3 and 4 and 9:00 takes "Am".
      std::string_view marker = pm ? Text.substr(half + 1, half) : Text.substr(0, half);
      out_.append(marker);
      return pair.size();
    }
    out_ += Text.front();
    return 1;
  }

  const TSystemTime& time_;
  std::string out_;
};

}  // namespace

std::string FormatDateTime(std::string_view Format, const TSystemTime& Time) {
  TFormatter formatter(Time);
  formatter.Append(Format);
  return std::move(formatter).Text();
}

namespace {

// Days since 1 January 1970 of a civil date, and the date of a day count
// (Howard Hinnant's algorithms, exact for every year).
int64_t DaysFromCivil(int64_t Y, int M, int D) {
  // Counts March as the first month so that the leap day ends the year. Traced for 1 January 1970:
  // Y becomes 1969, era 4, yoe 369, doy 306, doe 135080, and 4 × 146097 + 135080 − 719468 = 0.
  Y -= M <= 2;
  const int64_t era = (Y >= 0 ? Y : Y - 399) / 400;
  const int64_t yoe = Y - era * 400;
  const int64_t doy = (153 * (M + (M > 2 ? -3 : 9)) + 2) / 5 + D - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t Z, int& Y, int& M, int& D) {
  Z += 719468;
  const int64_t era = (Z >= 0 ? Z : Z - 146096) / 146097;
  const int64_t doe = Z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  D = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  M = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  // January and February were counted in the March-based year before, so their year goes up by
  // one.
  Y = static_cast<int>(yoe + era * 400 + (M <= 2));
}

// Rounds towards minus infinity: FloorDiv(-1, 86400000) is -1, where / gives 0.
int64_t FloorDiv(int64_t A, int64_t B) { return A / B - ((A % B != 0) && ((A < 0) != (B < 0))); }

}  // namespace

int64_t MillisecondsOf(const TSystemTime& T) {
  const int64_t days = DaysFromCivil(T.Year, T.Month, T.Day);
  // Computed in 64 bits because days is; a field outside its range simply adds its amount, so a
  // Minute of 90 counts as 1 h 30 min.
  return ((days * 24 + T.Hour) * 60 + T.Minute) * 60000 + int64_t{T.Second} * 1000 + T.Millisecond;
}

TSystemTime SystemTimeOf(int64_t Ms) {
  // Flooring keeps rest in 0..86399999 before 1970: Ms = -1 gives day -1 and rest 86399999, that
  // is 23:59:59.999 on 31 December 1969.
  const int64_t days = FloorDiv(Ms, 86400000);
  int64_t rest = Ms - days * 86400000;
  TSystemTime t;
  CivilFromDays(days, t.Year, t.Month, t.Day);
  // 1 January 1970 was a Thursday.
  t.DayOfWeek = static_cast<int>(((days % 7) + 11) % 7);
  t.Hour = static_cast<int>(rest / 3600000);
  rest %= 3600000;
  t.Minute = static_cast<int>(rest / 60000);
  rest %= 60000;
  t.Second = static_cast<int>(rest / 1000);
  t.Millisecond = static_cast<int>(rest % 1000);
  return t;
}

TSystemTime SystemTimeFromTm(const std::tm& Tm, int Millisecond) {
  TSystemTime t;
  t.Year = Tm.tm_year + 1900;
  t.Month = Tm.tm_mon + 1;
  t.Day = Tm.tm_mday;
  t.DayOfWeek = Tm.tm_wday;
  t.Hour = Tm.tm_hour;
  t.Minute = Tm.tm_min;
  t.Second = Tm.tm_sec > 59 ? 59 : Tm.tm_sec;
  t.Millisecond = Millisecond;
  return t;
}
