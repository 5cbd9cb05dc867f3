#pragma once
#include "listbox/ListboxClass.h"

// A styled list whose protected operations the tests may call directly.
class ListHarness : public ListboxClass {
 public:
  using ListboxClass::CellFullDefinition;
  using ListboxClass::CustomEdit;
  using ListboxClass::DrawHierLines;
  using ListboxClass::Event_CellBackgroundPaint;
  using ListboxClass::Event_CellClick;
  using ListboxClass::Event_CellKeyDown;
  using ListboxClass::Event_CellLostFocus;
  using ListboxClass::Event_CellTextPaint;
  using ListboxClass::Event_KeyDown;
  using ListboxClass::ExpandAll;
  using ListboxClass::GetAssignCellTagSubclass;
  using ListboxClass::GetAssignRowTagSubclass;
  using ListboxClass::HierarchicalKeyDownHandler;
  using ListboxClass::ListboxClass;
  using ListboxClass::NewCellTagSubclass;
  using ListboxClass::NewRowTagSubclass;
  using ListboxClass::ParentStack;
  using ListboxClass::RealCellTag;
  using ListboxClass::RealRowTag;
  using ListboxClass::SupressTextPaint;
  using ListboxClass::TextXOffset;
  using ListboxClass::TmpBkgColor;
};
