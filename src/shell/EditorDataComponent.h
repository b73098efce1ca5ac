#pragma once

#include <string>
#include <vector>

#include "engine/Binder.h"
#include "framework/Component.h"

namespace orv {

/// A run of NodeCount values that follows a curve from StartValue to EndValue.
struct DataCurve {
    bool EnableFillData = true;
    orv::Curve Curve;
    float StartValue = 0, EndValue = 0;
    int NodeCount = 0;
    std::vector<float> ResultValueSet;
};
BOOST_DESCRIBE_STRUCT(DataCurve, (), (EnableFillData, Curve, StartValue, EndValue, NodeCount, ResultValueSet))

/// A designer's scratch values, kept in the launch scene. The game reads none of them.
class EditorDataComponent : public Component<EditorDataComponent> {
public:
    BIND_MEMBERS(Behaviour, CustomCurveInt, CustomCurveIntContent, CustomCurveIntContent2, CustomCurveFloat,
                 CustomCurveFloatContent, CustomCurveFloatContent2, KeepFlotCoungt, LanguageContent, LanguageContent2,
                 LanguageContent3, LanguageContent4)

    DataCurve CustomCurveInt, CustomCurveFloat;
    std::string CustomCurveIntContent, CustomCurveIntContent2, CustomCurveFloatContent, CustomCurveFloatContent2;
    int KeepFlotCoungt = 2;
    std::string LanguageContent, LanguageContent2, LanguageContent3, LanguageContent4;
};

}  // namespace orv
