// The two built-in case pictures as both windows show them: the committed bitmap at 1x, and the
// same art drawn afresh for a screen of any other scale.
#pragma once

#include <QImage>

#include "art/CaseArt.h"
#include "platform/Picture.h"

namespace valimbo::ui {

// The committed 1x bitmap of the kind, read once.
QImage CaseBitmap(art::CaseKind kind);

// The kind's art for a screen of that scale (above 1), as TImage shows it. Drawn once per kind and
// scale; every picture shares it until something is painted on its own copy.
QImage CaseArtAt(art::CaseKind kind, qreal scale);

// Gives image the case picture of that kind.
void SetCasePicture(TImage& image, art::CaseKind kind);

}  // namespace valimbo::ui
