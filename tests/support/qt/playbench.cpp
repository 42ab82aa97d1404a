/*
 * Opens the main window on a test folder and sets its scores to chosen values. The pictures are
 * written before the window is built, and the load is checked before any component is clicked.
 */
#include "tests/support/qt/playbench.h"

#include <stdexcept>

#include "app/panels.h"
#include "shell/scoreboard.h"
#include "tests/support/qt/pictures.h"

namespace wl::test {

std::unique_ptr<TFormPlaybench> OpenPlaybench(const Installation& installation, int section) {
  WritePictures(installation);
  auto form = MakeProgramWindow();
  if (form->loadFailed()) throw std::runtime_error("the loading sequence failed");
  form->ImgPseudoClick(form->components().ImgPseudo2);  // anonymous
  form->ChooseSection(section);
  return form;
}

void SetPoints(TFormPlaybench& form, int game, std::int32_t pending, std::uint32_t total) {
  const int other = game == 0 ? 1 : 0;
  form.ClearPendingPoints(game);
  form.ClearPendingPoints(other);
  // The total moves to total - pending in steps that a game's points can hold.
  std::int64_t missing = std::int64_t{total} - pending - form.session().totalPoints();
  // missing is 64-bit and signed: a surplus is removed by negative steps, and from 0 a goal of
  // 3,000,000,000 takes two, 2,147,483,647 then 852,516,353.
  while (missing != 0) {
    const std::int32_t step = Saturated<std::int32_t>(missing);
    form.AddPoints(other, step);
    form.ClearPendingPoints(other);
    missing -= step;
  }
  form.AddPoints(game, pending);
}

}  // namespace wl::test
