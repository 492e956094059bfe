// Where a text run lands: its advance from the font's widths and the text state, and its box
// from the font's ascent and descent, in the space of the content holding the text.
#pragma once

#include "pdfedit/ContentTree.h"

namespace host {

// Sets the run's box from its text matrix and the content's matrix at the text, and answers
// the text matrix after the run (`shown` is the run's string or array as parsed).
Matrix layoutRun(TextRun& run, QPDFObjectHandle shown, const Matrix& ctm);

} // namespace host
