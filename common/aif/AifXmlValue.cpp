#include "common/aif/AifXmlValue.h"

#include <utility>

#include "common/host/Xml.h"

namespace aif {
namespace {

// The ampersand comes last, so that no text is unescaped twice.
constexpr std::pair<std::string_view, std::string_view> kEntities[] = {
    {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"},
};

std::string XmlUnescape(std::string text) {
  for (const auto& [entity, character] : kEntities) {
    text = ReplaceAll(std::move(text), entity, character);
  }
  return text;
}

std::string GetXmlElementText(std::string_view xml, std::string_view tag) {
  const XmlMatch match = FindXmlElement(xml, tag);
  return match.closed ? XmlUnescape(std::string(match.text)) : std::string();
}

}  // namespace

ai::UnicodeString GetXmlValue(const ai::UnicodeString& xml, const std::string& key) {
  return ai::UnicodeString(GetXmlElementText(xml.ToUtf8(), key));
}

bool ToBool(std::string text) {
  for (char& character : text) {
    if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
  }
  return text == "true" || text == "yes" || text == "on" || text == "1";
}

}  // namespace aif
