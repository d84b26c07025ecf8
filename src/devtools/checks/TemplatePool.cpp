/*
 * Keeps a ring of copies for each template, keyed by the template's address; CreatePool fills a
 * ring up to the wanted count, and Reuse takes copies from it in turn.
 */
#include "devtools/checks/TemplatePool.h"

namespace Sorvanta {

void TemplatePool::CreatePool(const Template& source, int count)
{
    auto& copies = pools[&source];
    while (std::ssize(copies) < count)
        copies.emplace_back(source.Instantiate())->SetActive(false);
}

void TemplatePool::Reuse(const Template* source, Vector3 position, Quaternion rotation)
{
    const auto pool = pools.find(source);
    if (pool == pools.end() || pool->second.empty())
        return;
    auto& copies = pool->second;
    // The front copy has waited longest: 1 2 3 becomes 2 3 1, and copy 1 is then placed from the
    // back.
    std::ranges::rotate(copies, copies.begin() + 1);
    if (const Ref<GameObject>& copy = copies.back()) {
        copy->SetPosition(position);
        copy->SetRotation(rotation);
        copy->SetActive(true);
    }
}

} // namespace Sorvanta
