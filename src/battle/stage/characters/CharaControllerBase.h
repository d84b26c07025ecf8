#pragma once

#include "battle/stage/characters/Chara3DModelControllerBase.h"
#include "platform/scene/Template.h"

#include <map>

namespace Sorvanta {

struct BattleUnitState;
enum class ParticleEffectType;

/// A place on a field where one character stands. It holds the model and the particles of its ailments.
class CharaControllerBase : public Component {
public:
    static void Describe(Fields<CharaControllerBase>& fields);

    virtual bool IsPlayer() const { return isPlayer; }
    /// Its position on its side, from 0.
    int Index() const { return index; }
    /// Empty while it holds no model; requests for the model then do nothing.
    Ref<Chara3DModelControllerBase> Chara3DModelController() const { return chara3DModelController; }

    /// How much larger than usual effects on its character are.
    float EffectScale() const { return effectHolderTr ? effectHolderTr->LocalScale().x : 1; }

    virtual void PlayAnimation(CharaAnimationType animationType);
    void SetSick(bool isSick);
    void SetAlive(bool isAlive);

    /// Shows the ailments and the awakening of a living unit, and nothing for a fallen one or for none.
    void UpdateParticleEffect(const BattleUnitState* unitData);
    void SetAllEffectInActive();
    void SetParalysisEffectActive(bool isActive);
    void SetPoisonEffectActive(bool isActive);
    void SetDepressionEffectActive(bool isActive);
    void SetAwakingEffectActive(bool isActive);

protected:
    void Start() override;

    /// Makes a copy of the template in the middle of the holder, and takes it as the slot's model.
    template <class Model>
    Ref<Model> PlaceModel(const TemplateOf<Model>& modelTemplate, const Ref<GameObject>& holder)
    {
        const Ref<Model> model = modelTemplate.Instantiate(holder);
        if (model) {
            model->Object().SetLocalPosition(Vector3(0));
            model->Object().SetLocalRotation(noRotation);
        }
        chara3DModelController = model;
        return model;
    }

    Ref<GameObject> charaHolderTr;
    Ref<GameObject> effectHolderTr;
    Ref<Chara3DModelControllerBase> chara3DModelController;

private:
    void CreateParticleEffect(ParticleEffectType type);
    void SetParticleEffectActive(ParticleEffectType type, bool isActive);

    bool isPlayer = false;
    int index = 0;
    std::map<ParticleEffectType, Ref<GameObject>> effectParticleDict;
    std::map<ParticleEffectType, bool> isEffectPlayingDict;
};

} // namespace Sorvanta
