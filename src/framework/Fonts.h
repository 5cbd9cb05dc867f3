#pragma once
#include <QStringList>
#include <optional>

namespace fw {

// The installed fonts, by family name, sorted; tests can set the list.
class Fonts {
 public:
  static QStringList Installed();
  static void Override(std::optional<QStringList> fonts);
};

}  // namespace fw
