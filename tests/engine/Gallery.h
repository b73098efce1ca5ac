#pragma once

namespace orv {

/// A window with one of every control.
inline constexpr char Gallery[] = R"(
<Form>
  <Window title="控件">
    <Text style="Paragraph" text="暮色笼罩着&lt;color=#FF8000>奥梵希&lt;/color>，勇者 Hero 拾起 1,284 枚金币。"/>
    <Node layout="row" gap="6"><TabButton name="Tab${n}" each="全部 装备 宝石" key="${item}"/></Node>
    <Node layout="row" gap="12" align="center">
      <TextButton name="Button" key="确定" look="Gold"/>
      <TextButton name="Off" key="取消" interactable="false"/>
      <Switch name="Toggle" control="Toggle"/>
    </Node>
    <Slider name="Slider" min="0" max="10"/>
    <Dropdown name="Dropdown"/>
    <InputField name="Field" placeholder="礼包码" maxLength="6"/>
    <Bar text="Amount"/>
    <CheckBox key="自动出售"/>
    <VerticalScroll name="Scroll" size="0 200">
      <Node layout="column" gap="4">
        <Image name="Row${n}" class="Button" repeat="10" style="Row" size="0 46"><LabelledValue key="第 ${n} 行" stretch="12 0"/></Image>
      </Node>
    </VerticalScroll>
  </Window>
</Form>)";

}  // namespace orv
