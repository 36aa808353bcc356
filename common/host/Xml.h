// The little XML that travels to and from an extension: elements without attributes.
#pragma once

#include <string>
#include <string_view>

// Writes `content` as it is: escaping is the caller's business.
std::string XmlElement(std::string_view name, std::string_view content);
std::string XmlElement(std::string_view name, int value);
// Six significant digits and a decimal point, whatever locale the host has set.
std::string XmlElement(std::string_view name, double value);

struct XmlMatch {
  // What follows the first opening tag, up to the first closing tag if that comes after it and
  // otherwise to the end. Empty without an opening tag.
  std::string_view text;
  bool closed = false;
};

XmlMatch FindXmlElement(std::string_view xml, std::string_view name);

// Text that a replacement puts in is not searched again.
std::string ReplaceAll(std::string text, std::string_view pattern, std::string_view replacement);
