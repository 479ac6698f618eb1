/*
 * Gives each tip button its caption from the string tables. The same `TipAction` value names the
 * button and tells the opener which one was pressed, so a caption can change without touching any
 * logic.
 */
#include "shell/tips/tip.h"

#include "content/strings.h"

namespace velmoran {

std::string titleOf(TipAction action) {
    using enum TipAction;
    // There is no `default`, so a compiler that checks switches over enums can report an action
    // added without a caption.
    switch (action) {
        case None: break;
        case PutOn: return strings::tips_puton;
        case TakeOff: return strings::tips_takeoff;
        case Use: return strings::tips_use;
        case Sell: return strings::tips_sell;
        case SellAll: return strings::tips_allsell;
        case Buy: return strings::tips_buy;
        case Convert: return strings::tips_convert;
        // The string names do not always match the actions, here and at `Inlay` or `Store`, so
        // look captions up through this function rather than by name.
        case Compound: return strings::tips_levelup;
        case Enhance: return strings::tips_enhance;
        case Inlay: return strings::tips_mounting;
        case Find: return strings::tips_find;
        case Take: return strings::tips_take;
        case TakeAll: return strings::tips_takeall;
        case TakeOut: return strings::tips_takeout;
        case Store: return strings::tips_save;
        case Insert: return strings::tips_insert;
        case LookInfo: return strings::tips_lookinfo;
        case Talk: return strings::tips_talk;
        case AddFriend: return strings::tips_addfriend;
        case Duel: return strings::tips_pk;
        case Block: return strings::tips_pingbi;
        case KickOut: return strings::tips_cickOut;
        case ExitGuild: return strings::tips_exitGuild;
        case Agree: return strings::tips_agree;
        case Refuse: return strings::tips_refuse;
        case CheckFriend: return strings::friends_checkMessage;
        case DeleteFriend: return strings::friends_delete;
        case Whisper: return strings::friends_whisper;
        case Unblock: return strings::friends_cancelMask;
        case Rob: return strings::tips_dajie;
    }
    // Reached for `None`, which has no button, and for a value outside the enum; both give an
    // empty caption.
    return {};
}

}  // namespace velmoran
