/*
 * Opens the loading-file panel, first giving a footballer with trait 12 a 20 percent chance of
 * gaining trait 27, 28 or 29. The character must be set beforehand, as it is dereferenced at once.
 */
#include "creation/OpenLoadingFile.h"

#include "footballer/Character.h"
#include "platform/Node.h"
#include "platform/Random.h"

void OpenLoadingFile::OpenPanel() {
  Character& c = *character;
  if (c.trait.traitIsTrue[12] > 0) {
    fc::Random rng;
    // Draws of 0 to 19 out of 0 to 99 pass.
    if (rng.Next(0, 100) < 20) {
      switch (rng.Next(0, 3)) {
        case 0:
          c.trait.traitIsTrue[27] = 1;
          c.trait.traitTime[27] = -1;
          c.characterSkeleton.SetSkeletonTrait12();
          break;
        case 1:
          c.trait.traitIsTrue[28] = 1;
          c.trait.traitTime[28] = -1;
          c.characterSkill.SetSkillTrait12();
          break;
        default:
          c.trait.traitIsTrue[29] = 1;
          c.trait.traitTime[29] = -1;
          c.mentality.SetMentalityTrait12();
          break;
      }
    }
  }
  if (loadingFilePanel != nullptr) loadingFilePanel->Show();
}
