// Rich text in a QTextDocument: our RTF model turned into blocks and character formats.
// Indents and spacing are twips in the model and pixels in the document (15 twips a pixel).
#pragma once

#include "output/rich_text.h"

class QTextDocument;

// Replaces the document's content with `doc`.
void SetRtfDocument(QTextDocument& target, const RtfDocument& doc);
