#include "tests/support/qt/playbench.h"

#include <stdexcept>

#include "app/panels.h"
#include "tests/support/qt/pictures.h"

namespace wl::test {

std::unique_ptr<TFormPlaybench> OpenPlaybench(const Installation& installation, int section) {
  WritePictures(installation);
  auto form = MakeProgramWindow();
  if (form->loadFailed()) throw std::runtime_error("the loading sequence failed");
  form->ImgPseudoClick(form->ImgPseudo2);  // anonymous
  form->ImgChoixClick(form->MenuItems[static_cast<size_t>(section)]);
  return form;
}

}  // namespace wl::test
