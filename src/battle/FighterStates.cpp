#include "battle/FighterStates.h"

namespace orv {

void FsmMove::OnEnter(double time, const orv::UserData& userData) {
    FsmLogicBase::OnEnter(time, userData);
    m_move = Data<FsmMoveData>();
    const float distance = (m_move.EndPosition - m_move.StartPosition).Length();
    MoveTime = distance > 0 ? distance / m_move.MoveSpeed : 0;

    ObjectEntity.GetNode().SetPosition(m_move.StartPosition);
    ObjectEntity.MyAnimation().PlaySpeed = m_move.PlaySpeed;
    ObjectEntity.PlayAnimation("Run", true);
    if (const auto callBack = m_move.StartCallBack) callBack();
}

void FsmMove::OnUpdate(float elapseSeconds) {
    FsmLogicBase::OnUpdate(elapseSeconds);
    if (!HasLasted(MoveTime)) {
        ObjectEntity.GetNode().SetPosition(Lerp(m_move.StartPosition, m_move.EndPosition, TotalTime() / MoveTime));
        return;
    }

    // The callback may start the next move, which enters this state again.
    const auto callBack = m_move.EndCallBack;
    ObjectEntity.GetNode().SetPosition(m_move.EndPosition);
    ObjectEntity.SetFsm(FsmType::Idle);
    if (callBack) callBack();
}

void FsmMove::OnLeave(double time, const orv::UserData& userData) {
    FsmLogicBase::OnLeave(time, userData);
    ObjectEntity.MyAnimation().PlaySpeed = 1;
}

}  // namespace orv
