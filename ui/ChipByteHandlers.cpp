#include "ui/Mainform.h"

namespace quintarel {

void TForm1::BindChipBytes() {}

}  // namespace quintarel
