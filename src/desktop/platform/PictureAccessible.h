// A picture that only shows, as assistive technology meets it: an image, where a picture that can be
// clicked is a button.
#pragma once

namespace valimbo::ui {

class TImage;

// Call before anything asks for the picture's accessible interface, which is made once.
void ShowAsImage(TImage& picture);

}  // namespace valimbo::ui
