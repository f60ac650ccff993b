#include "ui/Mainform.h"

namespace quintarel {

void TForm1::BindDetection() {}

}  // namespace quintarel
