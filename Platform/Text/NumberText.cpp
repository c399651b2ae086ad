/*
 * Formats numbers through cached ICU formatters chosen by ICU's default locale, which CultureScope
 * swaps and restores. The locale is read at each call, so a new scope takes effect at once without
 * clearing the cache. When ICU fails, the result is the plain std::to_string text.
 */
#include "Platform/Text/NumberText.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>

#include <map>
#include <tuple>

namespace Platform::Text {

namespace {

// One formatter per culture and fraction digits, made on first use.
const icu::number::LocalizedNumberFormatter& Formatter(int minFraction, int maxFraction)
{
    // A map keeps its elements in place, so returned references stay valid as more formatters are
    // added.
    static std::map<std::tuple<std::string, int, int>, icu::number::LocalizedNumberFormatter> cache;
    const icu::Locale& locale = icu::Locale::getDefault();
    auto key = std::make_tuple(std::string(locale.getName()), minFraction, maxFraction);
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    auto formatter = icu::number::NumberFormatter::withLocale(locale)
                         .grouping(UNUM_GROUPING_OFF)
                         .precision(icu::number::Precision::minMaxFraction(minFraction, maxFraction));
    return cache.emplace(key, std::move(formatter)).first->second;
}

std::string Written(const icu::number::FormattedNumber& formatted, UErrorCode status)
{
    std::string out;
    // A failed status leaves `out` empty, which the callers take as the sign to fall back.
    if (U_SUCCESS(status)) formatted.toString(status).toUTF8String(out);
    return out;
}

} // namespace

std::string FormatNumber(double value, int minFractionDigits, int maxFractionDigits)
{
    UErrorCode status = U_ZERO_ERROR;
    auto formatted = Formatter(minFractionDigits, maxFractionDigits).formatDouble(value, status);
    std::string out = Written(formatted, status);
    // The fallback ignores the digit limits.
    return out.empty() ? std::to_string(value) : out;
}

std::string FormatInteger(int64_t value)
{
    UErrorCode status = U_ZERO_ERROR;
    auto formatted = Formatter(0, 0).formatInt(value, status);
    std::string out = Written(formatted, status);
    return out.empty() ? std::to_string(value) : out;
}

CultureScope::CultureScope(const std::string& locale) : previous(icu::Locale::getDefault().getName())
{
    UErrorCode status = U_ZERO_ERROR;
    // A tag ICU cannot parse sets `status` to a failure, and setDefault then leaves the current
    // locale in place.
    icu::Locale::setDefault(icu::Locale::forLanguageTag(locale, status), status);
}

CultureScope::~CultureScope()
{
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(icu::Locale(previous.c_str()), status);
}

} // namespace Platform::Text
