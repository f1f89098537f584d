#pragma once

namespace qor::test {

// A line printed alone: the article, its fee and the payer.
const char* const kSingleArticleLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<qor-layout version="1" unit="px96">
  <page paper="A5" orientation="portrait" margins="30 30 30 30"/>
  <report mainPipeline="Article">
    <band kind="detail" height="44">
      <dbText name="Article" left="0" top="0" width="150" height="18" pipeline="Article" field="ArticleName"/>
      <dbText name="Fee" left="150" top="0" width="100" height="18" pipeline="Article" field="Subfee"/>
      <dbText name="Payer" left="0" top="22" width="250" height="18" pipeline="Liable_for_payment" field="Name"/>
    </band>
  </report>
</qor-layout>
)";

} // namespace qor::test
