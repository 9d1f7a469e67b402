/*
 * Switches the display between full screen and windowed, and keeps the two marks in step by
 * reading the mode back from the display whenever the panel is shown.
 */
#include "title/ScreenSettingsInterFace.h"

#include "platform/Display.h"
#include "platform/Node.h"

void ScreenSettingsInterFace::Mark(int shown) {
  for (int i = 0; i < 2; ++i)
    if (selectImages[i] != nullptr) selectImages[i]->SetActive(i == shown);
}

void ScreenSettingsInterFace::OnShow() { Mark(fc::Display::fullScreen() ? 0 : 1); }

void ScreenSettingsInterFace::SetFullScreen() {
  fc::Display::SetResolution(1920, 1080, true);
  Mark(0);
}

void ScreenSettingsInterFace::Setwindowed() {
  fc::Display::SetResolution(1920, 1080, false);
  Mark(1);
}
