#include "forms.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace forms {

Control::Control(Form& owner, std::string name, int index)
    : form_(owner), name_(std::move(name)), index_(index)
{
    owner.controls_.push_back(this);
}

Control* Form::find(const std::string& name, int index) const
{
    for (Control* c : controls_)
        if (c->name() == name && c->index() == index)
            return c;
    return nullptr;
}

void OptionButton::set_value(bool on)
{
    set(value_, on, Property::value);
    if (!on)
        return;
    // The group is every option button of the form.
    for (Control* c : form().controls())
        if (c != this && c->kind() == Kind::option_button) {
            auto* other = static_cast<OptionButton*>(c);
            if (other->value_)
                other->set(other->value_, false, Property::value);
        }
}

void TextBox::set_text(const std::string& s)
{
    if (s == text_)
        return;
    set(text_, s, Property::text);
    if (on_change)
        on_change();
}

namespace {

// The decimal grammar the game writes and reads: an optional minus, digits
// with an optional point, an optional exponent.  Checked here, so that no
// library's wider reading (hexadecimal, "inf") lets other texts through.
bool is_decimal(std::string_view s)
{
    std::size_t i = 0, digits = 0;
    auto run = [&] {
        std::size_t from = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        return i - from;
    };
    if (i < s.size() && s[i] == '-')
        ++i;
    digits += run();
    if (i < s.size() && s[i] == '.') {
        ++i;
        digits += run();
    }
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        if (run() == 0)
            return false;
    }
    return i == s.size();
}

// A whole number of up to 15 digits, which a double holds exactly: every
// number the game writes and reads.  These go by hand, not through the C
// library's formatting, whose first use costs the page milliseconds as it opens.
constexpr std::size_t whole_digits = 15;

bool is_whole(double value)
{
    // Minus zero keeps its sign, written as a decimal.
    return std::trunc(value) == value && std::fabs(value) < 1e15 && !(value == 0 && std::signbit(value));
}

bool read_whole(std::string_view s, double& value)
{
    const bool negative = !s.empty() && s.front() == '-';
    const std::string_view digits = s.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > whole_digits || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    std::int64_t n = 0;
    for (char c : digits)
        n = n * 10 + (c - '0');
    value = negative ? -double(n) : double(n);
    return true;
}

// The C library's decimals, the point of the player's locale (a comma in
// many, as the desktop toolkit sets it) turned back into a point: the
// streams' classic locale would cost the page a third of its code.
char locale_point() { return *std::localeconv()->decimal_point; }

double read_decimal(std::string s)
{
    std::replace(s.begin(), s.end(), '.', locale_point());
    return std::strtod(s.c_str(), nullptr);
}

std::string scientific(double value, int precision)
{
    char s[32];
    std::string e(s, std::size_t(std::snprintf(s, sizeof s, "%.*e", precision, value)));
    std::replace(e.begin(), e.end(), locale_point(), '.');
    return e;
}

}  // namespace

// Not std::from_chars and std::to_chars: the browser's C++ library has no
// floating-point ones.  The point stays a point whatever the player's
// locale.
double Runtime::number(const std::string& text)
{
    std::string_view s(text);
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    double value = 0;
    bool read = false;
    if (read_whole(s, value)) {
        read = true;
    } else if (is_decimal(s)) {
        // Too large for a double is no number.
        value = read_decimal(std::string(s));
        read = !std::isinf(value);
    }
    if (!read)
        error("\"" + text + "\" is not a number");
    return value;
}

// Fixed notation, the fewest significant digits that read back as the
// same number: every whole number, however large, as its digits.
std::string Runtime::text(double value)
{
    if (is_whole(value)) {
        char digits[whole_digits + 2];
        return std::string(digits, std::to_chars(digits, digits + sizeof digits, std::int64_t(value)).ptr);
    }
    std::string e;
    for (int precision = 0; precision <= 16; ++precision) {
        e = scientific(value, precision);
        if (read_decimal(e) == value)
            break;
    }
    // [-]d[.ddd]e[+-]xx, written out with the point in its place.
    const bool negative = e[0] == '-';
    const std::size_t at = e.find('e');
    std::string digits = e.substr(negative, at - negative);
    if (digits.size() > 1)
        digits.erase(1, 1);
    const int before = 1 + std::stoi(e.substr(at + 1));
    std::string s;
    if (before <= 0)
        s = "0." + std::string(std::size_t(-before), '0') + digits;
    else if (std::size_t(before) >= digits.size())
        s = digits + std::string(std::size_t(before) - digits.size(), '0');
    else
        s = digits.substr(0, std::size_t(before)) + "." + digits.substr(std::size_t(before));
    return negative ? "-" + s : s;
}

}  // namespace forms
