#include "ui/Mainform.h"

namespace quintarel {

void TForm1::BindMemory() {}

}  // namespace quintarel
