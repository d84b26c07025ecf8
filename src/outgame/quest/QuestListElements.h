#pragma once

#include "core/ui/View.h"
#include "platform/scene/Template.h"

namespace Sorvanta {

class QuestAreaData;
class QuestData;
class RewardItemIcon;

/// What the row of an area and that of a quest share: a picture, a name and a mark of progress.
class QuestRowBase : public View {
public:
    static void Describe(Fields<QuestRowBase>& fields);

protected:
    void Show(const std::string& name, const std::string& resourceName, bool isCleared, bool isCompleted);

    Ref<Button> button;

private:
    Ref<Image> fieldImage;
    Ref<Text> questAreaNameText;
    Ref<GameObject> clearedObj;
    Ref<GameObject> completedObj;
};

/// One area of the area list.
class QuestAreaListElement : public QuestRowBase {
public:
    static void Describe(Fields<QuestAreaListElement>& fields);

    void SetUp(const QuestAreaData& data);
    Stream<> OnButtonClickAsObservable() const { return Clicks(button); }
};

/// One quest, with a star for each mission and its drops. A long press opens its details.
class QuestListElement : public QuestRowBase {
public:
    static void Describe(Fields<QuestListElement>& fields);

    void SetUp(const QuestData& data);
    /// Leaves out the release that ends a long press.
    Stream<> OnButtonClickAsObservable() const;

private:
    Ref<Image> starImage1;
    Ref<Image> starImage2;
    Ref<GameObject> dropItemHolderTr;
    TemplateOf<RewardItemIcon> itemIconTemplate;
    float dropItemScale = 0.6f;
};

} // namespace Sorvanta
