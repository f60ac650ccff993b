#include "ui/Mainform.h"

namespace quintarel {

void TForm1::BindContent() {}

}  // namespace quintarel
