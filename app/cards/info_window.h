// The writer's card box, with the name generator beside it. Its controls are in info_form.h.
// The lists hold only names: a card is read from its file when selected, and written at once.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/cards/card_files.h"
#include "app/cards/name_generator.h"
#include "app/common/program_files.h"
#include "app/common/skinned_form.h"

namespace app {

class InfoWindow : public SkinnedForm {
 public:
  InfoWindow(const Form& owner, ProgramFiles files);
  ~InfoWindow() override;

 private:
  struct Controls;

  // The window
  void OnCreated() override;
  void OnDestroying() override;
  void OnFolderOpened(int folder);
  void PutOnSkin();

  // Cards
  void OnInsertClicked();
  void OnSaveEditClicked();
  void OnPersonListSelected() { ShowCard(CardGroup::Persons); }
  void OnItemListSelected() { ShowCard(CardGroup::Items); }
  void OnRemarkListSelected() { ShowCard(CardGroup::Remarks); }
  void LoadCards();
  void ListNewCards(CardGroup group, const CardIni& cards);
  void ShowCard(CardGroup group);
  bool SaveEditedCard();
  Card CardInBoxes() const;
  int SelectedKey(CardGroup group);
  std::string PathOf(CardGroup group) const { return files_.InSettings(CardFileName(group)); }

  // Templates
  void OnMenuEditTemplate();
  void OnMenuPersonTemplate() { ApplyTemplate(CardGroup::Persons); }
  void OnMenuItemTemplate() { ApplyTemplate(CardGroup::Items); }
  void OnMenuRemarkTemplate() { ApplyTemplate(CardGroup::Remarks); }
  void ApplyTemplate(CardGroup group);

  // Names
  void OnGenerateNamesClicked();
  void OnNameDoubleClick();

  // That of the open folder. It outlasts the window, as the template editor can.
  static inline CardGroup groupInUse_ = CardGroup::Persons;

  const ProgramFiles files_;
  const std::unique_ptr<Controls> form_;
  std::map<CardGroup, std::vector<int>> keys_;  // of the cards in each list, item for item
  NameGenerator names_;
};

}  // namespace app
