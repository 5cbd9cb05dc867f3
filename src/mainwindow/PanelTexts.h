#pragma once
#include <QString>

// The fixed texts of the information and key-command panels.
namespace PanelTexts {

// The information panel's heading: the product, its version and who makes it.
QString About();
// The licence shown under it.
QString Licence();
// The shortcuts as Control-key and as Command-key combinations.
QString WindowsKeyCommands();
QString MacKeyCommands();

}  // namespace PanelTexts
