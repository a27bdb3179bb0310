/*
 * Applies a parsed configuration to the main window. The element names of the given groups are
 * indexed once, then each child of the root is matched by name and read by its steps. Failed
 * elements are counted and reported through form.ui in a capped number of messages.
 */
#include "config/reader.h"

#include <stdexcept>
#include <vector>

#include "config/steps.h"
#include "form/busy.h"

namespace kelm::config {

std::string ElementErrorMessage(std::string_view elementName) {
  return "读取配置节点<" + std::string(elementName) + ">出错，该配置节点使用默认值！";
}

std::string MoreElementErrorsMessage(int count) {
  return "另有" + std::to_string(count) + "个配置节点读取出错，这些配置节点使用默认值！";
}

void LoadConfigDocument(TMainForm& form, const pugi::xml_document& doc, Catalogue groups) {
  const pugi::xml_node root = doc.document_element();
  if (!root) throw std::runtime_error("configuration without root element");
  BusyScope busy(form);

  // Each name at its first element.
  std::vector<const Element*> elements;
  NameTable byName;
  std::size_t count = 0;
  for (const ElementGroup* group : groups) count += group->elements.size();
  elements.reserve(count);
  byName.Reserve(count);
  for (const ElementGroup* group : groups)
    for (const Element& element : group->elements) {
      // A name seen before is dropped, so the first group's element wins and each stored index
      // equals that element's place in elements.
      if (byName.Add(element.name, elements.size())) elements.push_back(&element);
    }

  int failed = 0;
  for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
    if (form.ui) form.ui->ProcessMessages();
    if (child.type() != pugi::node_element) continue;
    const std::size_t found = byName.Find(child.name());
    if (found == NameTable::kNone) continue;
    const Element& element = *elements[found];
    try {
      ReadElement(form, element, ElementReader(child, form.ui));
    } catch (...) {
      if (++failed <= kMaxElementMessages && form.ui) form.ui->ShowMessage(ElementErrorMessage(element.name));
    }
  }
  if (failed > kMaxElementMessages && form.ui)
    form.ui->ShowMessage(MoreElementErrorsMessage(failed - kMaxElementMessages));
}

void LoadConfigDocument(TMainForm& form, const pugi::xml_document& doc) {
  LoadConfigDocument(form, doc, ConfigGroups());
}

}  // namespace kelm::config
