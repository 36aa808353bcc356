/*
 * Builds elements by joining text and finds them by plain search, without a parser. What
 * `FindXmlElement` returns is a view into the caller's `xml`, which has to outlive it.
 */
#include "common/host/Xml.h"

#include <charconv>

std::string XmlElement(std::string_view name, std::string_view content) {
  std::string element;
  element.reserve(2 * name.size() + content.size() + std::size("<></>"));
  element.append("<").append(name).append(">").append(content);
  element.append("</").append(name).append(">");
  return element;
}

std::string XmlElement(std::string_view name, int value) {
  return XmlElement(name, std::to_string(value));
}

std::string XmlElement(std::string_view name, double value) {
  constexpr int kSignificantDigits = 6;
  // Room for a sign, six digits, a point and an exponent such as `e-308`, 13 characters in all.
  // `to_chars` writes no terminator, so `end` marks where the text stops.
  char text[std::size("-1.23456e-308")];
  char* end =
      std::to_chars(text, std::end(text), value, std::chars_format::general, kSignificantDigits)
          .ptr;
  return XmlElement(name, std::string_view(text, end));
}

XmlMatch FindXmlElement(std::string_view xml, std::string_view name) {
  const std::string openingTag = std::string("<").append(name).append(">");
  const size_t opening = xml.find(openingTag);
  if (opening == std::string_view::npos) return {};

  const size_t start = opening + openingTag.size();
  const size_t closing = xml.find(std::string("</").append(name).append(">"));
  if (closing == std::string_view::npos || closing < start) return {xml.substr(start), false};
  return {xml.substr(start, closing - start), true};
}

std::string ReplaceAll(std::string text, std::string_view pattern, std::string_view replacement) {
  size_t at = text.find(pattern);
  if (at == std::string::npos) return text;

  std::string result;
  size_t done = 0;
  // The pattern must not be empty, because the search moves on by its length. Replacing `X` by
  // `XX` in `aXbX` copies `a`, then `b`, and gives `aXXbXX`.
  for (; at != std::string::npos; at = text.find(pattern, done)) {
    result.append(text, done, at - done).append(replacement);
    done = at + pattern.size();
  }
  return result.append(text, done);
}
