#include "ui/Mainform.h"

namespace quintarel {

void TForm1::BindSpeedVoltage() {}

}  // namespace quintarel
